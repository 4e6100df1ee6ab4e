/*
 * Checks 2D bodies on a board and 2D queries on a canvas. The board tests build small wooden discs
 * with piece, strike one and compare the outcome with the geometry of the hit. The query test has
 * no bodies; it moves a parent of many colliders and asks what lies at places given in stage
 * units.
 */
#include "engine/physics/body_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/canvas.h"
#include "physics_fixture.h"

namespace thistlecap {
namespace {

class Flat : public PhysicsTest {
protected:
    static constexpr Surface wood{.bounce = 0.9f, .friction = 0};

    static Body2D& piece(Vec2 place, float drag) {
        // The depth of -1 is not used by the 2D physics, which must leave it as it is.
        Object& object = scene().add("piece").at(place, -1);
        object.add<CircleCollider2D>(0.25f).madeOf(wood);
        return object.add<Body2D>(BodySettings2D{.drag = drag, .gravity = false});
    }
};

TEST_F(Flat, ABreakScattersThePackWhichStaysOnTheBoardAndSettles) {
    physics2D().bounceThreshold = 0.1f;
    // The rims have their inner faces 4 from the centre, so a disc's centre can get to 3.75. The
    // check below allows 3.8.
    for (int side = 0; side < 4; ++side)
        scene()
            .add("rim")
            .at(direction(side * 90.f) * 4.1f)
            .turned(side * 90.f)
            .add<BoxCollider2D>(Vec2(0.2f, 9))
            .madeOf(wood);
    std::vector<Body2D*> pack = {&piece({0, 0}, 1.5f)};
    // Rings of 6 and 12 around the middle one make a pack of 19 that lies almost touching, out to
    // 1.02 from the centre.
    for (int i = 0; i < 18; ++i)
        pack.push_back(&piece(i < 6 ? direction(i * 60.f) * 0.51f : direction(i * 30.f) * 1.02f, 1.5f));
    Body2D& striker = piece({-3, 0.1f}, 1.5f);
    striker.mass = 2;
    play(1);

    striker.addImpulse({160, 0});
    // Here an impulse shows in the velocity at once, 160 / 2 = 80, and not after the next step as
    // with a 3D body.
    EXPECT_EQ(striker.velocity, Vec2(80, 0));
    play(7.5f);
    int scattered = 0;
    for (const Body2D* body : pack) {
        const Vec3 place = body->object().position();
        EXPECT_TRUE((Rect{{0, 0}, {7.6f, 7.6f}}.contains(place)));
        EXPECT_EQ(place.z, -1);
        EXPECT_EQ(body->speed(), 0);
        scattered += length(Vec2(place)) > 1.3f;
    }
    EXPECT_GT(scattered, 12);
}

TEST_F(Flat, ACutShotLeavesAlongTheLineOfCentres) {
    Body2D& target = piece({3, 0.25f}, 0);
    piece({0, 0}, 0).addImpulse({40, 0});
    play(0.2f);
    // The centres are 0.25 apart across the shot and 0.5 at the touch, so the line between them
    // rises by asin(0.5) = 30 degrees. Equal masses with a bounce of 0.9 pass on (1 + 0.9) / 2 =
    // 0.95 of the speed along it.
    EXPECT_NEAR(angleOf(target.velocity), 30, 1.5f);
    EXPECT_NEAR(target.speed(), 40 * std::cos(radians(30)) * 0.95f, 0.6f);
}

TEST_F(Flat, QueriesFollowAScrollingCanvasInStageUnits) {
    Object& canvas = scene().add("canvas");
    canvas.add<Canvas>();
    Object& reel = canvas.child("reel").at(0, 300).scaled(0.5f);
    for (int i = 0; i < 80; ++i)
        reel.child(std::to_string(i)).at(i * 600.f, 0).onLayer(i % 2).add<BoxCollider2D>(Vec2(560, 400));
    play(1, [&] { reel.move({-300, 0, 0}); });
    // With the 60 moves before it, this brings the reel to -18300, where number 61 is at x 0, as
    // they stand 300 apart at half scale. No frame follows, so the queries must see the move by
    // themselves.
    reel.move({-300, 0, 0});

    const auto hit = physics2D().raycast({100, 0}, {0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name, "61");
    EXPECT_THAT(hit->point, IsNear(Vec2(100, 200), 0.01f));
    EXPECT_THAT(hit->collider->bounds().size, IsNear(Vec2(280, 200), 0.1f));
    // A box reaches 140 to each side and the next begins at 160, so x 150 is in the gap. A circle
    // there needs a radius of 10 to touch both.
    EXPECT_FALSE(physics2D().raycast({150, 0}, {0, 1}));
    EXPECT_FALSE(physics2D().raycast({100, 0}, {0, 1}, 199));
    EXPECT_EQ(physics2D().raycast({0, 300}, {1, 0})->distance, 0);
    // Odd numbers are on layer 1, so leaving it out passes over 61, in which the ray starts, and
    // finds 62.
    EXPECT_EQ(physics2D().raycast({0, 300}, {1, 0}, unlimited, Layers::except({1}))->object->name, "62");
    EXPECT_EQ(physics2D().colliderAt({-300, 350})->object().name, "60");
    EXPECT_EQ(physics2D().colliderAt({150, 300}), nullptr);
    EXPECT_EQ(physics2D().overlapCircle({150, 300}, 11).size(), 2u);
    EXPECT_EQ(physics2D().overlapCircle({150, 300}, 9).size(), 0u);
}

} // namespace
} // namespace thistlecap
