/*
 * Draws shapes, sprites, text, particles and stills offscreen and checks single pixels, sums over
 * the screen, or the renderer's counts of calls, triangles and texture bytes. Each test builds a
 * scene, calls draw to refresh the screenshot and then reads it at stage positions. Positions are
 * chosen a little inside or outside an expected edge, so moving or resizing an object means moving
 * its samples too.
 */
#include "engine/render/label.h"
#include "engine/render/particles.h"
#include "engine/render/pixel_fixture.h"
#include "engine/render/sprite.h"
#include "engine/render/still.h"

namespace thistlecap {
namespace {

using FlatTest = PixelFixture;

TEST_F(FlatTest, ShapesCoverTheirAreaOnceAndHaveSmoothEdges) {
    // Half white over black gives about 128. A pixel painted twice would reach about 191, so the
    // limit of 129 below catches overlapping parts.
    constexpr Color half{1, 1, 1, 0.5f};
    // The notch takes a triangle of 40,000 out of a square of 160,000, which leaves the 400 * 300
    // expected below.
    const std::vector<Vec2> notched{{-200, -200}, {200, -200}, {200, 200}, {0, 0}, {-200, 200}};
    struct Case {
        const char* name;
        float area;
        std::function<void(Painter&)> paint;
    };
    // The arc's second term is its two round ends, which together make one circle of radius 40.
    const std::vector<Case> cases{
        {"ellipse", pi * 300 * 100,
         [&](Painter& p) {
             p.ellipse({0, 0}, {300, 100}, half);
         }},
        {"ring", 2 * pi * 400 * 30,
         [&](Painter& p) {
             p.ring({0, 0}, 400, 30, half);
         }},
        {"arc", pi * 300 * 80 + pi * 40 * 40,
         [&](Painter& p) {
             p.arc({0, 0}, 300, 80, 0, 180, half);
         }},
        {"sector", pi * 300 * 300 * 0.75f,
         [&](Painter& p) {
             p.sector({0, 0}, 300, 0, 270, half);
         }},
        {"polygon", 400 * 300, [&](Painter& p) { p.polygon(notched, half); }},
        {"hairline", 800 * 2,
         [&](Painter& p) {
             p.line({-400, 0}, {400, 0}, 2, half);
         }},
    };
    // The turn makes straight edges cross pixels at a slant, so even the hairline has partly
    // covered pixels to count. The mirroring reverses the winding of the shapes.
    Drawing& drawing = addCanvas().turned(20).scaled({-1, 1, 0}).add<Drawing>(nullptr);
    for (const Case& shape : cases) {
        SCOPED_TRACE(shape.name);
        drawing.paint = shape.paint;
        draw();
        float covered = 0;
        int edgePixels = 0;
        for (std::size_t i = 0; i < shot.bytes.size(); i += 4) {
            ASSERT_LE(shot.bytes[i], 129);
            covered += static_cast<float>(shot.bytes[i]) / 128;
            // Values well between black and half white are pixels that an edge covers in part.
            edgePixels += shot.bytes[i] > 20 && shot.bytes[i] < 108;
        }
        // One pixel stands for 4 by 4 stage units, hence the 16.
        EXPECT_NEAR(covered * 16, shape.area, shape.area * 0.03f);
        EXPECT_GT(edgePixels, 100);
    }
}

TEST_F(FlatTest, NeighbouringBoxesLeaveNoSeam) {
    addCanvas().add<Drawing>([](Painter& painter) {
        // Boxes 101 wide meet at places such as 50.5, off the grid of four units per pixel.
        // Blending two partly covered edges there would let the black behind show through.
        for (int i = -5; i <= 5; ++i)
            painter.box({{static_cast<float>(i) * 101, 0}, {101, 100}}, 0, white);
    });
    draw();
    for (float x = -500; x < 500; x += 4)
        ASSERT_THAT(at(x, 0), Shows(white)) << x;
}

TEST_F(FlatTest, ThingsLieByCanvasThenOrderThenDepth) {
    addCamera();
    addSquare(addCanvas(0), white, 100);
    addSquare(scene().add("far but ordered").at(0, 0, 9), blue, 200).order = 1;
    addSquare(scene().add("near").at(0, 0, -1), green, 300);
    addSquare(scene().add("far"), red, 400);
    addSquare(addCanvas(-1), white, 500);
    addSquare(scene().add("hidden").hide(), black, 600).order = 9;
    draw();
    // The squares are nested with half sides of 50, 100, 150, 200 and 250, so each step of 50
    // leaves the topmost one and shows the next.
    float x = 25;
    for (const Color expected : {white, blue, green, red, white}) {
        EXPECT_THAT(at(x, 0), Shows(expected)) << x;
        x += 50;
    }
}

TEST_F(FlatTest, GroupsFadeAndMasksCutAllBelowThem) {
    Object& window = addCanvas().child("window").at(200, 0);
    window.add<Mask>(Rect{{0, 0}, {100, 400}});
    window.add<Group>(0.5f);
    addSquare(window.child("content"), white);
    // Added after the window as its sibling, this square shows that neither the mask nor the fade
    // carries on to what is drawn next.
    addSquare(window.parent()->child("later").at(-200, 0), red);
    draw();
    EXPECT_THAT(at(200, 0), Shows(rgb(0x808080)));
    // The content reaches to 300, but the mask ends at 250.
    EXPECT_THAT(at(270, 0), Shows(black));
    EXPECT_THAT(at(-200, 0), Shows(red));
}

TEST_F(FlatTest, EachCameraDrawsItsLayersInItsViewportWherePickingSaysSo) {
    // The camera's layers are bits: 1 holds layer 0 and 2 holds layer 1, so the marker appears in
    // the inset alone and the wall in the main view alone.
    addCamera().layers = 1;
    Camera& inset =
        scene().add("inset").at(0, 6, -6).turned({40, 10, 0}).add<Camera>(Camera::Perspective{50});
    // Centre and size: the inset covers x from 100 to 900, which the samples at 110 and 90
    // straddle.
    inset.viewport = Rect{{500, 200}, {800, 600}};
    inset.background = blue;
    inset.layers = 2;
    Object& marker = scene().add("marker").at(2, 1, 0).onLayer(1);
    addSquare(marker, red, 1);
    addSquare(scene().add("wall").at(0, 0, 1), green, 4000);
    draw();
    const Vec2 seen = stagePosition(marker);
    EXPECT_THAT(at(seen.x, seen.y), Shows(red));
    EXPECT_THAT(at(110, 200), Shows(blue));
    EXPECT_THAT(at(90, 200), Shows(green));
    EXPECT_EQ(Camera::at(seen), &inset);
    EXPECT_LT(distance(inset.toWorld(seen), marker.position()), 1e-3f);
    // A box that is partly in view counts as seen. This one runs from x 1 to 100, the next from x
    // 50.
    EXPECT_TRUE(inset.sees({{1, 0, 0}, {100, 1, 1}}));
    EXPECT_FALSE(inset.sees({{50, 0, 0}, {100, 1, 1}}));
}

TEST_F(FlatTest, PicturesHaveNoDarkFringeAndFillFromTheirSide) {
    Drawing& ground = addSquare(addCanvas(), white, 4000);
    Sprite& dot = addCanvas().add<Sprite>("common/dot", 403.f);
    draw();
    // White on white must stay white; dark colour bleeding in from the sprite's transparent edge
    // would lower some byte.
    EXPECT_GE(*std::min_element(shot.bytes.begin(), shot.bytes.end()), 253);

    ground.setEnabled(false);
    // Four tenths of a turn is 144 degrees from the top. The sample at 90, -30 lies at about 108
    // degrees, while the one straight below, at 180, stays dark in both directions.
    dot.fillAmount = 0.4f;
    using Case = std::pair<Fill, Vec2>;
    for (const auto& [fill, lit] :
         {Case{Fill::FromLeft, {-90, 90}}, Case{Fill::FromTop, {90, 90}}, Case{Fill::Clockwise, {90, -30}},
          Case{Fill::Anticlockwise, {-90, -30}}}) {
        dot.fill = fill;
        draw();
        EXPECT_THAT(at(lit.x, lit.y), Shows(white));
        EXPECT_THAT(at(0, -120), Shows(black));
    }
}

TEST_F(FlatTest, TextIsCentredOnItsCapitalsAndTakesColourTags) {
    addCanvas().add<Label>("I<color=#FF0000>I</color>I", TextStyle{.size = 600});
    draw();
    EXPECT_THAT(at(0, 0), Shows(red));
    // The width of one letter is the step to the middle of the next, which is outside the tag and
    // white again.
    EXPECT_THAT(at(measureText("I", {.size = 600}).x, 0), Shows(white));
    // The same two heights above and below show that the letter is centred: it covers 200 and has
    // ended by 235 on both sides.
    for (const float side : {-1.f, 1.f}) {
        EXPECT_THAT(at(0, side * 200), Shows(red));
        EXPECT_THAT(at(0, side * 235), Shows(black));
    }
}

TEST_F(FlatTest, ShapesPicturesAndTextShareAFewCalls) {
    Object& canvas = addCanvas();
    for (int i = 0; i < 100; ++i) {
        Object& piece = canvas.child("piece");
        addSquare(piece, red, 1000);
        piece.add<Sprite>(i % 2 == 0 ? "common/star" : "common/coin", 100.f);
        piece.add<Label>(std::to_string(i));
    }
    draw();
    // The 300 drawables would need far more calls if each change between square, sprite and text
    // began a new one.
    EXPECT_LE(renderer.stats().drawCalls, 13);
}

TEST_F(FlatTest, TexturesStayBoundedAndRightOverManyPicturesAndApplications) {
    for (int round = 0; round < 40; ++round) {
        // Replaces the application while the renderer lives on, so its textures must survive the
        // change. The new stage needs its size set again, and the fixture's black backdrop is
        // gone.
        app.emplace(Host{}, std::vector<SceneEntry>{});
        stage().resize(480, 270);
        const Color color{0, static_cast<float>(round) / 40, 1};
        const Picture tinted("icons/heart", Tint{color, color});
        addCanvas().add<Sprite>(tinted, round % 4 == 0 ? 5000.f : 2800.f, color);
        addCanvas().at(500, 0).add<Label>("I", TextStyle{.size = 600, .color = red});
        draw();
        ASSERT_THAT(at(0, 0), Shows(color)) << round;
        ASSERT_THAT(at(500, 0), Shows(red)) << round;
    }
    // Each round makes a picture in another tint, so keeping all forty would let the total grow
    // with every round.
    EXPECT_LE(renderer.stats().textureBytes, 56u << 20);
}

/// The sum of each channel over the screen, in pixels.
Vec3 inkOf(const Screenshot& shot) {
    Vec3 sum(0);
    for (std::size_t i = 0; i < shot.bytes.size(); i += 4)
        sum += Vec3(shot.bytes[i], shot.bytes[i + 1], shot.bytes[i + 2]) / 255.f;
    return sum;
}

TEST_F(FlatTest, AStarParticleIsOneQuadInItsColour) {
    addCanvas().add<Particles>(ParticleStyle{.shape = ParticleShape::Star,
                                             .colors = {green},
                                             .burst = 12,
                                             .size = 200,
                                             .endScale = 1,
                                             .speed = 0});
    // The burst needs frames to be emitted, as draw does not advance the application.
    app->frame();
    app->frame();
    draw();
    EXPECT_THAT(at(0, 0), Shows(green));
    EXPECT_THAT(at(0, 95), Shows(green));  // A tip.
    EXPECT_THAT(at(0, -85), Shows(black)); // Between the two lower tips.
    // Two triangles are for the backdrop and two for each of the twelve particles.
    EXPECT_LE(renderer.stats().triangles, 2 + 12 * 2);
}

TEST_F(FlatTest, AStillLooksLikeWhatItHoldsAndIsThenDrawnInOneQuad) {
    addCamera();
    for (const bool inWorld : {false, true}) {
        SCOPED_TRACE(inWorld ? "in the world" : "on a canvas");
        Object& board =
            (inWorld ? scene().add("world") : addCanvas()).child("board").at(13.3f, -7.7f).turned(10);
        board.add<Drawing>([](Painter& painter) {
            painter.box({{0, 0}, {300, 200}}, 30, red);
            painter.circle({-100, 50}, 40, green);
        });
        Object& label = board.child("label").at(60, -40);
        label.add<Label>("42", TextStyle{.size = 80, .color = blue});
        draw();
        const Screenshot plain = shot;

        Still& still = board.add<Still>();
        draw();
        // Compares the colour totals, since resampling the turned board may change single pixels
        // slightly.
        const Vec3 inkLeft = inkOf(shot) - inkOf(plain);
        const Vec3 share = glm::abs(inkLeft) / inkOf(plain);
        EXPECT_LT(std::max({share.x, share.y, share.z}), 0.01f)
            << inkLeft.x << " " << inkLeft.y << " " << inkLeft.z;
        EXPECT_THAT(at(-40, -60), Shows(red));
        // The draw before this one also painted the still's picture. Now two quads remain, the
        // backdrop and the still.
        renderer.draw();
        EXPECT_LE(renderer.stats().triangles, 4);

        board.move({100, 0, 0});
        still.color.a = 0.5f;
        draw();
        // The point seen at -40, -60 has moved by 100. Half red over black shows that the fade
        // applies to the picture as a whole.
        EXPECT_THAT(at(60, -60), Shows(rgb(0x800000)));
        EXPECT_LE(renderer.stats().triangles, 4);

        // A new size is painted once it has stayed a little; until then the last picture is stretched.
        still.color.a = 1;
        board.turned(0).scaled(1.5f);
        int framesToRepaint = 0;
        // Painting the content again takes more than the four triangles of a stretched picture,
        // which reveals the frame it happens in. The limit of 60 ends the loop if it does not
        // come.
        do {
            draw();
            ++framesToRepaint;
        } while (renderer.stats().triangles <= 4 && framesToRepaint < 60);
        EXPECT_GT(framesToRepaint, 2);
        EXPECT_LE(framesToRepaint, 12);

        label.add<Drawing>([](Painter& painter) { painter.circle({0, 0}, 20, white); });
        // The still would go on showing its old picture without this, as the new circle changes
        // neither its size nor its colour.
        still.repaint();
        draw();
        EXPECT_THAT(at(113.3f + 60 * 1.5f, -7.7f - 40 * 1.5f), Shows(white));
        // Clears the board away, so that the second round starts on a black screen.
        board.parent()->destroyNow();
    }
}

} // namespace
} // namespace thistlecap
