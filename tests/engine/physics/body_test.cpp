/*
 * Checks how 3D bodies move, collide, rest and wake, from single steps to whole piles. A test
 * builds its scene from the fixture's balls, boxes and walls, lets time pass with play, and then
 * reads velocities, positions and the events a Witness wrote down. Physics advances in steps of
 * 0.02 seconds while frames last a sixtieth of a second, and what is handed to play runs once a
 * frame. Many of the expected numbers rest on these two rates.
 */
#include "engine/scene/scenes.h"
#include "physics_fixture.h"

namespace thistlecap {
namespace {

using Bodies = PhysicsTest;

constexpr Surface rubber{.bounce = 0.8f, .friction = 0};

TEST_F(Bodies, PushesShowAfterTheNextStepAndDragIsPerSecond) {
    Body& body = ball({0, 0, 0}, {.mass = 2, .drag = 5, .gravity = false});
    // Pushes are gathered and change the velocity in the next step. The impulse gives 10 / 2 = 5
    // and the force 100 / 2 * 0.02 = 1, and drag then takes 5 * 0.02 of both, which leaves 4.5 and
    // 0.9. The spin is cut to its limit.
    body.addImpulse({10, 0, 0});
    body.addForce({0, 100, 0});
    body.addAngularImpulse({0, 0, 1000});
    EXPECT_EQ(body.velocity, Vec3(0));
    physics().step(GameTime::step);
    EXPECT_THAT(body.velocity, IsNear(Vec3(4.5f, 0.9f, 0), 1e-4f));
    EXPECT_THAT(body.angularVelocity, IsNear(Vec3(0, 0, body.maxAngularSpeed), 0.1f));

    // 80 * 0.02 is more than the whole speed, so drag has to stop the body at zero and not turn it
    // round.
    body.drag = 80;
    physics().step(GameTime::step);
    EXPECT_EQ(body.velocity, Vec3(0));

    body.drag = 0;
    body.velocity = {1, 0, 0};
    body.addImpulse({10, 0, 0});
    // Becoming kinematic drops both the velocity and the impulse still waiting, so nothing is left
    // when the body is set free again.
    body.setKinematic(true);
    body.setKinematic(false);
    physics().step(GameTime::step);
    EXPECT_EQ(body.velocity, Vec3(0));
}

TEST_F(Bodies, FastBallsStayOnTheTableAndKeepTheirBounce) {
    walls(rubber);
    // The balls share a layer that ignores itself, so they pass through one another and meet just
    // the walls.
    physics().layers.ignore(1, 1);
    std::vector<Body*> balls;
    for (int i = 0; i < 200; ++i) {
        Body& body = ball({i % 20 - 9.5f, i / 20 - 4.5f, 0}, sliding, i % 2 ? 0.5f : 0.15f, rubber);
        body.object().layer = 1;
        body.addImpulse(Vec3(direction(i * 1.8f) * 80.f, 0));
        // The handler runs after the bounce is solved, so the body already moves away at 0.8 of
        // its approach. The flag lives in the handler and limits the check to the first wall.
        body.object().add<Witness>().onEnter = [&body, bounced = false](const Contact& contact) mutable {
            if (!std::exchange(bounced, true)) {
                const float approach = dot(contact.relativeVelocity, contact.normal);
                EXPECT_NEAR(dot(body.velocity, contact.normal), 0.8f * approach, 0.01f * approach);
            }
        };
        balls.push_back(&body);
    }
    play(2);
    for (const Body* body : balls) {
        EXPECT_TRUE(onTable(*body));
        EXPECT_THAT(body->object().get<Witness>()->events, testing::Contains("enter wall"));
    }
}

TEST_F(Bodies, ThinDiscsInAPlaneTradeSpeedStayInItAndComeToRest) {
    walls(rubber);
    box("pitch", {0, 0, 0.58f}, {32, 18, 1}); // They lie a little sunk into it.
    physics().gravity = {0, 0, 9.81f};
    std::vector<Body*> discs;
    // The turn lays the discs flat, facing along z. They reach z 0.1 and the pitch begins at z
    // 0.08, so gravity along z presses them into it while the frozen axis holds them in place.
    for (int i = 0; i < 12; ++i) {
        Object& disc = scene().add("disc").at(i % 4 * 4.f - 6, i / 4 * 3.f - 3).turned({90, 0, 0});
        disc.add<CylinderCollider>(0.9f, 0.2f).madeOf({.bounce = 1, .friction = 0.3f});
        discs.push_back(
            &disc.add<Body>(BodySettings{.frozenPosition = {.z = true}, .frozenRotation = allAxes}));
    }
    discs[0]->velocity = {10, 0, 0};
    // The gap is 4 - 1.8 = 2.2, which takes 0.22 seconds at speed 10. The second disc needs as
    // long again to reach the third, so at 0.35 seconds one hit has happened and the whole speed
    // has passed on.
    play(0.35f);
    EXPECT_THAT(discs[0]->velocity, IsNear(Vec3(0), 0.01f));
    EXPECT_THAT(discs[1]->velocity, IsNear(Vec3(10, 0, 0), 0.01f));

    // The two discs share one centre, so no direction between them tells how to part them. They
    // must still end at least about two radii, 1.8, from each other.
    discs[11]->object().localPosition = discs[10]->object().localPosition;
    for (Body* disc : discs) {
        disc->drag = 2;
        disc->addImpulse(Vec3(direction(disc->object().id() * 47.f) * 41.f, 5));
    }
    play(4.5f);
    for (const Body* disc : discs) {
        EXPECT_TRUE(onTable(*disc));
        EXPECT_TRUE(disc->asleep());
        EXPECT_EQ(disc->object().position().z, 0);
        EXPECT_EQ(disc->object().localRotation, euler(90, 0, 0));
    }
    EXPECT_GT(distance(discs[10]->object().position(), discs[11]->object().position()), 1.79f);
}

TEST_F(Bodies, ADiscReboundsFromAWallAtTheMirrorAngle) {
    walls(rubber);
    // The face of the pitch is at z 0.2, exactly where a disc of thickness 0.4 ends, so the discs
    // touch it all the way without being sunk.
    box("pitch", {0, 0, 0.7f}, {32, 18, 1});
    for (int angle = 10; angle < 170; angle += 7) {
        Object& disc = scene().add("disc").at(-3 + angle * 0.03f, 6.5f);
        disc.add<CylinderCollider>(0.9f, 0.4f, Axis::Z).madeOf(rubber);
        Body& body = disc.add<Body>(sliding);
        const Vec2 velocity = direction(angle) * 30.f;
        body.velocity = Vec3(velocity, 0);
        play(0.2f);
        // Without friction the wall leaves the speed along it alone and returns 0.8 of the speed
        // against it.
        EXPECT_THAT(body.velocity, IsNear(Vec3(velocity.x, -0.8f * velocity.y, 0), 0.3f)) << angle;
        disc.destroyNow();
    }
}

TEST_F(Bodies, WhatIsSunkInAFloorSlidesOnItUndisturbed) {
    // The face lies at z -0.2, so the puck is wholly inside the box and the marble partly. Neither
    // may be pushed out or slowed: 2 seconds at speed 5 lead from x -5 to 5, give or take one step
    // of 0.1.
    box("pitch", {0, 0, 0.3f}, {30, 16, 1});
    Body& marble = ball({-5, 3, 0}, sliding);
    Body& puck = scene().add("puck").at(-5, -3).add<Body>(sliding);
    puck.object().add<CylinderCollider>(0.5f, 0.2f, Axis::Z);
    marble.velocity = puck.velocity = {5, 0, 0};
    play(2);
    EXPECT_THAT(marble.object().position(), IsNear(Vec3(5, 3, 0), 0.11f));
    EXPECT_THAT(puck.object().position(), IsNear(Vec3(5, -3, 0), 0.11f));
}

TEST_F(Bodies, AStackSleepsAndFallsWhenItsSupportGoes) {
    // Five ways for a support to go without the blocks being touched. A sleeping stack has to wake
    // from each of them, up to the topmost block.
    const std::vector<std::function<void(Collider&)>> removals = {
        [](Collider& shelf) { shelf.setEnabled(false); },
        [](Collider& shelf) { shelf.object().destroy(); },
        [](Collider& shelf) { shelf.object().move({20, 0, 0}); },
        [](Collider& shelf) { shelf.trigger = true; },
        [](Collider& shelf) { shelf.object().layer = 3; },
    };
    // The last removal needs this, as a new layer frees the blocks only if theirs ignores it.
    physics().layers.ignore(0, 3);
    for (const auto& removeShelf : removals) {
        scene().clear(true);
        Collider& shelf = box("shelf", {0, -0.5f, 0}, {4, 1, 4});
        Body* top = nullptr;
        // The blocks start with small gaps and drop onto one another. Once settled, the eighth has
        // its centre at 7 + 0.5 = 7.5.
        for (int level = 0; level < 8; ++level)
            top = &box("block", {0, level * 1.05f + 0.6f, 0}, Vec3(1))
                       .object()
                       .add<Body>(
                           BodySettings{.frozenPosition = {.x = true, .z = true}, .frozenRotation = allAxes});
        play(2.5f);
        EXPECT_TRUE(top->asleep());
        EXPECT_THAT(top->object().position(), IsNear(Vec3(0, 7.5f, 0), 0.05f));
        // Half a second of free fall gives about 4.9 downwards, so -4 leaves room for a short
        // delay in waking.
        removeShelf(shelf);
        play(0.5f);
        EXPECT_LT(top->velocity.y, -4);
    }
}

TEST_F(Bodies, ChildCollidersMakeOneBody) {
    ground();
    Object& bench = scene().add("bench").at(0, 3).scaled(2);
    Witness& onBench = bench.add<Witness>();
    Body& body = bench.add<Body>();
    bench.child("seat").add<BoxCollider>(Vec3(3, 0.2f, 1));
    // Scaled by 2, the legs end 2 below the bench's origin, which is why it rests at y 2. The
    // bench hears of both legs touching the ground, a leg just of itself.
    for (float side : {-1.f, 1.f})
        bench.child("leg").at(side, -0.5f).add<BoxCollider>(Vec3(0.2f, 1, 1));
    Witness& onLeg = bench.findChild("leg")->add<Witness>();
    play(3);
    EXPECT_TRUE(body.asleep());
    EXPECT_THAT(bench.position(), IsNear(Vec3(0, 2, 0), 0.05f));
    EXPECT_THAT(onBench.events, testing::ElementsAre("enter ground", "enter ground"));
    EXPECT_THAT(onLeg.events, testing::ElementsAre("enter ground"));

    // This is the first leg, on the left. Without it the sleeping bench must wake and tip that
    // way, which lifts its right side.
    onLeg.object().hide();
    play(3);
    EXPECT_GT(bench.right().y, 0.2f);
}

TEST_F(Bodies, KinematicBodiesStrikeWhenTheyTravelAndNotWhenTheyJump) {
    Body& mallet = ball({-10, 0, 0}, sliding);
    mallet.setKinematic(true);
    Body& puck = ball({0, 0, 0}, sliding, 0.2f);
    play(1);
    // Placing the mallet takes it across the puck without a hit, while moveTo makes it travel. The
    // 2 units back in one step of 0.02 seconds are a speed of 100, which the puck takes over.
    mallet.object().at(1.5f, 0);
    play(0.1f);
    EXPECT_EQ(puck.velocity, Vec3(0));

    mallet.moveTo({-0.5f, 0, 0});
    physics().step(GameTime::step);
    EXPECT_EQ(mallet.object().position(), Vec3(-0.5f, 0, 0));
    EXPECT_NEAR(puck.velocity.x, -100, 1);

    Body& crate = ball({0, 5, 0}, {.drag = 10, .gravity = false});
    Collider& paddle = box("paddle", {-2, 5, 0}, {0.1f, 2, 2});
    // The paddle has no body and is moved by its transform, yet it pushes. Sixty moves of 0.2 take
    // it from -2 to 10, and half its thickness and the ball's radius put the crate near 10.55.
    play(1, [&] { paddle.object().move({0.2f, 0, 0}); });
    EXPECT_NEAR(crate.object().position().x, 10.6f, 0.5f);
}

TEST_F(Bodies, APuckCannotBeSqueezedThroughAWall) {
    walls(rubber);
    Body& mallet = ball({10, 0, 0}, sliding, 1);
    mallet.setKinematic(true);
    Body& puck = ball({13, 0, 0}, {.mass = 0.03f, .gravity = false, .frozenPosition = {.z = true}});
    play(2, [&] {
        mallet.moveTo(moveTowards(mallet.object().position(), Vec3(14, 0, 0), 0.4f));
        // Checked in each frame, so that a puck that slips out and comes back is caught too.
        EXPECT_TRUE(onTable(puck));
    });
}

TEST_F(Bodies, ABodyRidesATurningBoard) {
    Object& board = scene().add("board").at(5, -0.5f);
    board.add<BoxCollider>(Vec3(10, 1, 10));
    Body& rider = box("rider", {8, 0.5f, 0}, Vec3(1)).object().add<Body>();
    rider.object().setParent(&board);
    // The board turns by 180 * 1.5 = 270 degrees and the rider keeps its place on it, which brings
    // it to x 5 in the world.
    play(3, [&] { board.rotate({0, 1.5f, 0}); });
    EXPECT_THAT(rider.object().localPosition, IsNear(Vec3(3, 1, 0), 0.02f));

    rider.object().setParent(nullptr);
    // The jump goes straight up from there: 0.5 + 10 * 0.2 less about 0.2 for gravity is 2.3.
    // Speed kept from the turning board would carry it off sideways.
    rider.addImpulse({0, 10, 0});
    play(0.2f);
    EXPECT_THAT(Vec2(rider.object().position()), IsNear(Vec2(5, 2.3f), 0.2f));
}

TEST_F(Bodies, StonesComeToRestInABowl) {
    constexpr unsigned sides = 12;
    Triangles bowl;
    for (Vec2 ring : {Vec2(0, 0), Vec2(0.6f, 0.05f), Vec2(1.1f, 0.35f), Vec2(1.4f, 0.9f), Vec2(1.5f, 1.8f)})
        for (unsigned side = 0; side <= sides; ++side)
            bowl.points.push_back(euler(0, side * 360.f / sides, 0) * Vec3(ring, 0));
    // A ring has 13 points, the last on top of the first, so the step from a ring's last point to
    // the next ring is skipped. The first ring is a single spot, which gives the mesh some
    // triangles of no area.
    for (unsigned i = 0; i + sides + 2 < bowl.points.size(); ++i)
        if (i % (sides + 1) < sides)
            bowl.indices.insert(bowl.indices.end(),
                                {i, i + 1, i + sides + 1, i + 1, i + sides + 2, i + sides + 1});
    scene().add("bowl").add<MeshCollider>(bowl, MeshCollider::Fit::Triangles);
    std::vector<Body*> stones;
    for (int i = 0; i < 48; ++i) {
        const Vec2 spot = direction(i * 137.5f) * 0.6f;
        stones.push_back(&ball({spot.x, 1 + i * 0.12f, spot.y}, {.drag = 0.5f, .angularDrag = 3}, 0.22f));
    }
    play(6);
    for (const Body* stone : stones) {
        EXPECT_TRUE(stone->asleep());
        EXPECT_THAT(stone->object().position(), IsNear(Vec3(0, 1, 0), 1.35f));
    }
}

TEST_F(Bodies, AThrownDieSettlesOnAFace) {
    ground();
    for (int attempt = 0; attempt < 12; ++attempt) {
        Object& die = scene().add("die").at(0, 5).turned(Vec3(31, 57, 83) * float(attempt));
        // Odd attempts throw a box and even ones a mesh of the same cube, so both kinds of shape
        // must settle alike.
        if (attempt % 2)
            die.add<BoxCollider>().madeOf({.bounce = 0.5f});
        else
            die.add<MeshCollider>(cubeCorners()).madeOf({.bounce = 0.5f});
        Body& body = die.add<Body>(BodySettings{.angularDrag = 1.5f});
        body.addForce({100, 100, 300});
        body.addAngularImpulse({9000, 2000, -4000});
        play(5);
        // World up as the die sees it. Lying on a face, it has one part close to 1; on an edge the
        // largest would be about 0.71.
        const Vec3 up = glm::abs(inverted(die.rotation()) * Vec3(0, 1, 0));
        EXPECT_TRUE(body.asleep()) << attempt;
        EXPECT_GT(std::max({up.x, up.y, up.z}), 0.999f) << attempt;
        EXPECT_NEAR(die.position().y, 0.5f, 0.02f) << attempt;
        die.destroyNow();
    }
}

TEST_F(Bodies, AreDrawnAtAnEvenPaceAndJumpWhenPut) {
    // The parent is flat, so the ball's local z cannot be worked back from its place in the world
    // and has to be kept as it was.
    Object& parent = scene().add("flat").turned(90).scaled({2, 2, 0});
    Body& body = parent.child("ball").at(0, 0, 3).add<Body>(floating);
    body.velocity = {6, 0, 0};
    play(0.1f);
    for (int frame = 0; frame < 12; ++frame) {
        const Vec3 before = body.object().drawnPosition();
        app.frame();
        // Some frames hold one step and some none, so the drawn place runs between steps: 6 / 60 =
        // 0.1 a frame. A body that is put somewhere is drawn there at once.
        EXPECT_THAT(body.object().drawnPosition() - before, IsNear(Vec3(0.1f, 0, 0), 1e-4f));
    }
    EXPECT_EQ(body.object().localPosition.z, 3);

    body.after(0, [&] { body.object().at(0, 0); });
    app.frame();
    EXPECT_EQ(body.object().drawnPosition(), Vec3(0));
}

TEST_F(Bodies, StraysAreListedAndHarmNobody) {
    ground();
    Body& sound = ball({0, 0.5f, 0});
    Body& broken = ball({0.9f, 0.5f, 0});
    // It falls some 20 units further in the time played. The broken ball overlaps the sound one,
    // which must not catch its invalid velocity.
    Body& lost = ball({0, -1990, 0});
    play(0.1f);
    broken.velocity.x = std::nanf("");
    play(2);
    EXPECT_THAT(physics().strays(), testing::ElementsAre(&broken.object(), &lost.object()));
    EXPECT_TRUE(onTable(sound));
}

TEST_F(Bodies, SettingsEndWithTheScene) {
    physics().gravity = Vec3(0);
    physics().layers.ignore(0, 1);
    scenes().load("empty");
    app.frame();
    EXPECT_LT(physics().gravity.y, 0);
    EXPECT_TRUE(physics().layers.meet(0, 1));
}

} // namespace
} // namespace thistlecap
