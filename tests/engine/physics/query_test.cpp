/*
 * Checks ray casts, overlaps and sweeps against colliders placed by hand. Most distances follow
 * from the geometry, so a changed position or size needs its expected numbers worked out again.
 * Only the sweep needs frames to run first; the other queries must answer from the transforms as
 * they stand.
 */
#include "physics_fixture.h"

namespace thistlecap {
namespace {

using Queries = PhysicsTest;

TEST_F(Queries, RaysHitEveryShapeFromOutsideOnly) {
    const std::vector<Template> shapes = {
        [](Object& object) { object.add<BoxCollider>(); },
        [](Object& object) { object.add<SphereCollider>(); },
        [](Object& object) { object.add<CylinderCollider>(0.5f, 1.f, Axis::Z); },
        [](Object& object) { object.add<CapsuleCollider>(0.5f, 3.f); },
        [](Object& object) { object.add<MeshCollider>(cubeCorners()); },
    };
    for (const Template& shape : shapes) {
        // Each shape becomes 2 across, from x 2 to 4 with its front at z -1, so the ray from z
        // -500 travels 499. The direction's length of 7 must not scale that distance, nor the
        // mirrored x turn the normal.
        Object& object = scene().spawn("target", shape).at(3, 2).scaled({-2, 2, 2});
        const auto hit = physics().raycast({{3, 2, -500}, {0, 0, 7}});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object, &object);
        EXPECT_NEAR(hit->distance, 499, 0.02f);
        EXPECT_THAT(hit->normal, IsNear(Vec3(0, 0, -1), 0.02f));
        EXPECT_NEAR(hit->collider->bounds().min.x, 2, 0.03f);
        EXPECT_FALSE(physics().raycast({{4.1f, 2, -500}}));
        EXPECT_FALSE(physics().raycast({{3, 2, -500}}, 498));
        EXPECT_FALSE(physics().raycast({{3, 2, 0}}));

        // A shape flattened to no depth can still be hit.
        object.localScale.z = 0;
        EXPECT_TRUE(physics().raycast({{3.3f, 2.2f, -10}}));
        object.destroyNow();
    }
}

TEST_F(Queries, RaysSeeTransformsAtOnceEvenWhilePaused) {
    Object& panel = scene().add("panel").scaled({1, -1, 0});
    Collider& button = panel.child("button").at(0, 2).turned(45).add<BoxCollider>(Vec3(4, 0.2f, 1));
    gameTime().scale = 0;
    play(0.1f);
    // The mirrored panel puts the button's centre at 0, -2 and slopes it downwards to the right,
    // through 1, -3 and not 1, -1.
    EXPECT_TRUE(physics().raycast({{1, -3, -10}}));
    EXPECT_FALSE(physics().raycast({{1, -1, -10}}));

    panel.at(10, 0);
    EXPECT_FALSE(physics().raycast({{1, -3, -10}}));
    EXPECT_TRUE(physics().raycast({{11, -3, -10}}));
    button.setEnabled(false);
    EXPECT_FALSE(physics().raycast({{11, -3, -10}}));
}

TEST_F(Queries, AllHitsComeNearestFirstWithinTheirLayers) {
    for (int x : {3, 0, 1, 4, 2})
        scene().add(std::to_string(x)).at(x, 0).onLayer(x == 2 ? 9 : 8).add<SphereCollider>(0.4f).asTrigger();
    const auto namesAmong = [](Layers layers) {
        std::string names;
        // The ray starts inside sphere 0, which is therefore left out, and ends at 3.1, before
        // sphere 4 begins at 3.6.
        for (const Hit& hit : physics().raycastAll({{0, 0, 0}, {1, 0, 0}}, 3.1f, layers))
            names += hit.object->name;
        return names;
    };
    EXPECT_EQ(namesAmong({}), "123");
    EXPECT_EQ(namesAmong(Layers::only({8})), "13");
    EXPECT_EQ(namesAmong(Layers::except({8})), "2");
    // Spheres 1 and 3 are 1.118 away. Radii of 0.75 and 0.4 reach 1.15, but 0.7 and 0.4 only 1.1.
    EXPECT_EQ(physics().overlapSphere({2, 0.5f, 0}, 0.75f).size(), 3u);
    EXPECT_EQ(physics().overlapSphere({2, 0.5f, 0}, 0.7f).size(), 1u);
}

TEST_F(Queries, ASweepFindsWhatTheBodyWouldMeet) {
    ground();
    box("zone", {2, 1, 0}, Vec3(1)).asTrigger();
    Collider& post = box("post", {6, 1, 0.8f}, {1, 2, 1});
    Body& body = ball({0, 0.5f, 0});
    play(0.5f);
    const auto hit = body.sweep({1, 0, 0}, 15);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &post);
    // The post's near edge is at x 5.5, z 0.3. A ball of radius 0.5 touches it when its centre is
    // 0.4 short in x, at 5.1.
    EXPECT_NEAR(hit->distance, 5.1f, 0.05f);
    EXPECT_FALSE(body.sweep({1, 0, 0}, 5));
    EXPECT_FALSE(body.sweep({-1, 0, 0}));
}

} // namespace
} // namespace thistlecap
