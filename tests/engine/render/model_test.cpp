/*
 * Checks the meshes by their geometry and the drawing of models by pixels and triangle counts.
 * Scenes are built with a camera from the fixture member, drawn offscreen, changed and drawn
 * again. The tests of partial redrawing compare the result byte for byte with that of a new
 * renderer, which has nothing to reuse, so both must see the same scene with no frame run in
 * between.
 */
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "engine/render/pixel_fixture.h"

namespace thistlecap {
namespace {

class ModelTest : public PixelFixture {
protected:
    static Model& addGlowingBall(Vec3 place, Color color) {
        // Full glow without gloss makes the ball show its plain colour with no light in the scene,
        // so that its pixels can be compared with that colour.
        Model& ball = scene().add("ball").at(place).add<Model>(Mesh::sphere(100), color);
        *ball.material = {.gloss = 0, .glow = 1};
        return ball;
    }

    Camera& camera = addCamera();
};

TEST(MeshTest, BuildersMakeClosedSolidsThatFaceOutwards) {
    const std::vector<Vec2> corner{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    // The expected volumes are exact. The L-shaped corner has an area of 3 and a depth of 2, which
    // makes 6; the box rounded by half its side is a sphere. The last case would give -2 + 1 if
    // scaling by a negative number left the faces reversed.
    const std::vector<std::pair<Mesh, float>> cases{
        {Mesh::box({1, 2, 3}), 6},
        {Mesh::roundedBox(Vec3(2), 1, 6), 4 * pi / 3},
        {Mesh::sphere(1, 48), 4 * pi / 3},
        {Mesh::cylinder(1, 2, 0.1f, 48), 2 * pi},
        {Mesh::capsule(1, 4, 48), 2 * pi + 4 * pi / 3},
        {Mesh::torus(2, 1, 48), 4 * pi * pi},
        {Mesh::lathe({{0, 0}, {1, 0}, {0, 3}}, 48), pi},
        {Mesh::extruded(corner, 2, 0.05f), 6},
        {Mesh::box(Vec3(1)).scaled({-2, 1, 1}).append(Mesh::box(Vec3(1))), 3},
    };
    for (const auto& [built, expected] : cases) {
        // Away from the origin, a hole or a reversed face shows in the signed volume.
        const Mesh mesh = built.moved({5, 7, 9});
        const auto point = [&](std::size_t i) { return mesh.vertices[mesh.indices[i]].position; };
        float volume = 0;
        // Each triangle spans a tetrahedron with the origin, whose signed volume is a sixth of
        // this product. For a closed solid the parts outside it cancel. The tolerance below allows
        // for round shapes made of flat faces.
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
            volume += dot(point(i), cross(point(i + 1), point(i + 2))) / 6;
        EXPECT_NEAR(volume, expected, expected * 0.06f);
    }
}

TEST_F(ModelTest, ModelsAndFlatThingsHideEachOtherByDepth) {
    addGlowingBall({-300, 0, 0}, red).object().scaled({-1, 1, 1});
    addGlowingBall({0, 0, 300}, red);
    addGlowingBall({300, 0, 0}, red.withAlpha(0.5f));
    // The sheet lies behind the balls at z 0 and in front of the one at z 300. The translucent
    // ball must therefore blend with the sheet's blue.
    addSquare(scene().add("sheet").at(0, 0, 50), blue, 1000);
    addSquare(addCanvas().at(-300, 60), green, 40);
    draw();
    EXPECT_THAT(at(-300, 0), Shows(red));
    EXPECT_THAT(at(-300, 60), Shows(green));
    EXPECT_THAT(at(0, 0), Shows(blue));
    EXPECT_THAT(at(300, 0), Shows(rgb(0x800080)));
}

TEST_F(ModelTest, OnlyWhatChangedIsDrawnAgainAndThePictureIsThatOfAFreshStart) {
    camera.orthographic = false;
    Sun& sun = scene().add("sun").add<Sun>(Vec3(0.5f, -0.3f, 1));
    scene().add("ground").at(0, 0, 60).add<GroundShadow>(Vec3(0, 0, -1));
    addSquare(scene().add("table").at(0, 0, 60), white, 500).order = -1;
    Drawing& lower = addSquare(scene().add("lower").at(60, 60), green.withAlpha(0.6f), 90);
    Drawing& upper = addSquare(scene().add("upper").at(90, 30, -1), blue.withAlpha(0.6f), 90);
    Model& ball = scene().add("ball").at(-100, 0).add<Model>(Mesh::sphere(50), red);
    ball.castsShadow = true;
    scene().add("bar").at(0, -40).turned({20, 30, 10}).add<Model>(Mesh::box({500, 30, 30}), blue);
    draw();
    renderer.draw();
    // Nothing has changed since the last draw, so no triangle may be drawn.
    EXPECT_EQ(renderer.stats().triangles, 0);

    // The changes add up in this order: each starts from the scene the last one left.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"move",
         [&] {
             ball.object().move({33.3f, 17.7f, 0});
         }},
        {"translucent", [&] { ball.color.a = 0.5f; }},
        {"mesh", [&] { ball.mesh = Mesh::box(Vec3(100)); }},
        {"order", [&] { lower.order = 1; }},
        {"hide", [&] { upper.object().hide(); }},
        {"sun", [&] { sun.ambient = green; }},
        {"blur", [&] { camera.blur = 20; }},
        {"no blur", [&] { camera.blur = 0; }},
        {"beside the eye", [&] { ball.object().at(-60, 0, -480); }},
        {"camera",
         [&] {
             camera.object().move({40, 0, 0});
         }},
        {"size", [&] { stage().resize(400, 300); }},
    };
    for (const auto& [name, change] : changes) {
        const Screenshot before = shot;
        change();
        draw();
        Renderer fresh(Renderer::Target::Offscreen);
        fresh.draw();
        EXPECT_TRUE(shot.bytes == fresh.screenshot().bytes) << name;
        // Guards the test itself: a change that left the picture as it was would prove nothing
        // about redrawing.
        EXPECT_TRUE(shot.bytes != before.bytes) << name;
    }
}

TEST_F(ModelTest, ALargeModelIsDrawnAgainOnlyWhereTheScreenChanged) {
    camera.orthographic = false;
    scene().add("sun").add<Sun>(Vec3(0.5f, -0.3f, 1));
    const SharedMesh mesh = Mesh::sphere(400, 64);
    const int all = static_cast<int>(mesh->indices.size() / 3);
    ASSERT_GT(mesh.pieces().size(), 8U);
    scene().add("globe").at(0, 0, 400).add<Model>(mesh, blue);
    // Far apart, they are drawn again in two small regions, not in one that holds the whole globe.
    stage().resize(1280, 720);
    Drawing& marker = addSquare(scene().add("marker").at(-300, 150), red, 30);
    Drawing& other = addSquare(scene().add("other").at(300, -150), green, 30);
    draw();
    EXPECT_GE(renderer.stats().triangles, all);

    marker.object().move({-20, 10, 0});
    other.object().move({20, -10, 0});
    draw();
    EXPECT_GT(renderer.stats().triangles, 0);
    // The globe fills much of the view, so this holds only if the pieces of it away from the two
    // markers are skipped.
    EXPECT_LT(renderer.stats().triangles, all / 4);
    Renderer fresh(Renderer::Target::Offscreen);
    fresh.draw();
    EXPECT_TRUE(shot.bytes == fresh.screenshot().bytes);
}

TEST(MeshTest, PiecesHoldEveryTriangleOnceWithinTheirBounds) {
    const SharedMesh mesh = Mesh::torus(2, 1, 48).append(Mesh::box(Vec3(1)));
    const Mesh& built = *mesh;
    std::uint32_t next = 0;
    for (const SharedMesh::Piece& piece : mesh.pieces()) {
        // Each piece starts where the last one ended. With the check of the total after the loop,
        // this rules out gaps and overlaps.
        EXPECT_EQ(piece.firstIndex, next);
        next += piece.indexCount;
        for (std::uint32_t i = piece.firstIndex; i < next; ++i) {
            const Vec3 point = built.vertices[built.indices[i]].position;
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(point, piece.bounds.min)) &&
                        glm::all(glm::lessThanEqual(point, piece.bounds.max)));
        }
    }
    EXPECT_EQ(next, built.indices.size());
    EXPECT_GT(mesh.pieces().size(), 1U);
    EXPECT_EQ(SharedMesh(Mesh::box(Vec3(1))).pieces().size(), 1U);
    EXPECT_TRUE(SharedMesh().pieces().empty());
}

TEST_F(ModelTest, EqualMeshesAreDrawnInOneCallInTheirOwnColours) {
    for (int i = 0; i < 40; ++i)
        addGlowingBall({i % 2 == 0 ? -200 : 200, 0, i}, i % 2 == 0 ? red : green);
    draw();
    // One call is for the backdrop square, which leaves one for all forty balls, so the colour
    // cannot be fixed per call.
    EXPECT_EQ(renderer.stats().drawCalls, 2);
    EXPECT_THAT(at(-200, 0), Shows(red));
    EXPECT_THAT(at(200, 0), Shows(green));
}

TEST_F(ModelTest, LightAndShadowFollowTheSunAndLamps) {
    addSquare(scene().add("table"), white, 2000).object().add<GroundShadow>(Vec3(0, 0, -1));
    // The light travels towards positive x and z alike. From the ball, 200 in front of the table,
    // the shadow lands 200 to the right.
    scene().add("sun").add<Sun>(Vec3(1, 0, 1));
    scene().add("ball").at(0, 0, -200).add<Model>(Mesh::sphere(100), rgb(0x808080)).castsShadow = true;
    draw();
    const float shadedSide = at(80, 0).r;
    EXPECT_GT(at(-80, 0).r, shadedSide + 0.1f);
    EXPECT_LT(at(200, 0).r, 0.8f);
    EXPECT_THAT(at(-200, 0), Shows(white));

    // The lamp stands on the ball's dark side, which must now be brighter than the value kept
    // above.
    scene().add("lamp").at(200, 0, -300).add<PointLight>(red, 600.f);
    draw();
    EXPECT_GT(at(80, 0).r, shadedSide + 0.1f);
}

TEST_F(ModelTest, TheDepthTextureHoldsTheDistanceOfModels) {
    camera.nearPlane = 0;
    camera.depthTexture = true;
    addGlowingBall({0, 200, 0}, red);
    draw();
    // The ball's front at z -100 is 400 from the camera at z -500, which reads as 0.4. Where there
    // is no model the depth is 1.
    EXPECT_NEAR(renderer.depthAt({0, 200}), 0.4f, 0.005f);
    EXPECT_EQ(renderer.depthAt({0, -200}), 1);
    EXPECT_THAT(at(0, 200), Shows(red));
}

TEST_F(ModelTest, BlurSpreadsTheWorldBothWaysAndSparesTheCanvas) {
    camera.blur = 60;
    addSquare(scene().add("square"), white);
    addSquare(addCanvas().at(500, 0), white);
    // The second round repeats the checks with a model in the scene, which must not change how the
    // blur looks.
    for (int models = 0; models < 2; ++models) {
        draw();
        // Both points lie 10 outside the white square, so they are lit only by blur, one sideways
        // and one upwards.
        for (const Color beside : {at(110, 0), at(0, 110)})
            EXPECT_NEAR(beside.r, 0.35f, 0.2f);
        EXPECT_THAT(at(610, 0), Shows(black));
        addGlowingBall({-500, 0, 0}, red);
    }
}

TEST_F(ModelTest, AWindowGetsModelsToo) {
    stage().resize(16, 9); // The context's own window is tiny.
    // With 120 stage units to a pixel, the enlarged ball is still more than six pixels wide.
    addGlowingBall({0, 0, 0}, red).object().scaled(4);
    Renderer inWindow(Renderer::Target::Window);
    inWindow.draw();
    shot = inWindow.screenshot();
    EXPECT_THAT(at(0, 0), Shows(red));
    EXPECT_THAT(at(900, 0), Shows(black));
}

} // namespace
} // namespace thistlecap
