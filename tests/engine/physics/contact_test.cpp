/*
 * Holds contacts and triggers to the same rules in 3D and in 2D by running each test once per
 * space. The space supplies the kind of body and the shapes, and the fixture puts a ball and a
 * Witness on the mover. Blocks stand in its way, and the Witness writes down what it meets. The
 * mover has no body until a test calls addBody, as some rules concern things moved by their
 * transform alone.
 */
#include "engine/physics/body_2d.h"
#include "engine/physics/collider_2d.h"
#include "physics_fixture.h"

namespace thistlecap {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct In3D {
    using Body = thistlecap::Body;
    static ColliderBase& box(Object& object, Vec2 size) { return object.add<BoxCollider>(Vec3(size, 2)); }
    static ColliderBase& ball(Object& object) { return object.add<SphereCollider>(); }
};

struct In2D {
    using Body = Body2D;
    static ColliderBase& box(Object& object, Vec2 size) { return object.add<BoxCollider2D>(size); }
    static ColliderBase& ball(Object& object) { return object.add<CircleCollider2D>(); }
};

/// The same rules hold in 3D and in 2D.
template <class Space>
class Contacts : public PhysicsTest {
protected:
    // The size is the full extent, so a block of height 1 at y -2 has its top at -1.5.
    ColliderBase& block(const std::string& name, Vec2 place, Vec2 size, bool trigger = false) {
        ColliderBase& collider = Space::box(scene().add(name).at(place), size);
        collider.trigger = trigger;
        return collider;
    }

    typename Space::Body& addBody(bool gravity) {
        auto& body = mover.template add<typename Space::Body>();
        body.gravity = gravity;
        return body;
    }

    // The order matters, as the shape and the witness are added to the mover while the fixture is
    // being built.
    Object& mover = scene().add("mover");
    ColliderBase& shape = Space::ball(mover);
    Witness& witness = mover.add<Witness>();
};

using Spaces = testing::Types<In3D, In2D>;
TYPED_TEST_SUITE(Contacts, Spaces);

TYPED_TEST(Contacts, SolidsEnterStayAndExitOnBothSides) {
    Witness& onFloor = this->block("floor", {0, -2}, {10, 1}).object().template add<Witness>();
    auto& body = this->addBody(true);
    // The ball has a radius of 0.5 and falls 1 unit, which gives a speed of about 4.4. It is
    // positive because it is the floor's motion as seen from the falling mover, and the normal
    // points from the floor to the mover.
    this->witness.onEnter = [](const Contact& contact) {
        EXPECT_THAT(contact.normal, IsNear(Vec3(0, 1, 0), 1e-3f));
        EXPECT_THAT(contact.point, IsNear(Vec3(0, -1.5f, 0), 0.05f));
        EXPECT_NEAR(contact.relativeVelocity.y, 4.4f, 0.3f);
    };
    this->play(2);
    this->witness.stays = 0;
    this->play(1);
    // A stay is told once per step, and a second has 50 steps of 0.02. It goes on while the body
    // rests.
    EXPECT_NEAR(this->witness.stays, 50, 1);

    // Changing the kind of body while it touches the floor must look like one unbroken contact,
    // with no exit and no second enter.
    for (bool kinematic : {true, false}) {
        body.setKinematic(kinematic);
        this->play(0.2f);
    }
    EXPECT_THAT(this->witness.take(), ElementsAre("enter floor"));

    body.velocity.y = 5;
    this->play(0.2f);
    EXPECT_THAT(this->witness.take(), ElementsAre("exit floor"));
    EXPECT_THAT(onFloor.events, ElementsAre("enter mover", "exit mover"));
}

TYPED_TEST(Contacts, TriggersSeeWhatOnlyItsTransformMoves) {
    this->block("zone", {5, 0}, {2, 2}, true);
    // The scenery reaches into the zone but neither of them moves, so their overlap is not
    // reported. The mover passes below it.
    Witness& onScenery = this->block("scenery", {5, 1}, {1, 0.5f}).object().template add<Witness>();
    this->play(0.1f);
    for (bool trigger : {false, true}) {
        this->shape.trigger = trigger;
        this->mover.at(0, 0);
        // Sixty moves of 0.2 lead from 0 to 12, right through the zone between 4 and 6, first as a
        // solid and then as a trigger itself.
        this->play(1, [&] { this->mover.move({0.2f, 0, 0}); });
        EXPECT_THAT(this->witness.take(), ElementsAre("trigger enter zone", "trigger exit zone"));
    }
    EXPECT_GT(this->witness.stays, 10);
    EXPECT_THAT(onScenery.events, IsEmpty());
}

TYPED_TEST(Contacts, SwitchingOnEntersAndSwitchingOffIsSilent) {
    this->block("zone", {0, 0}, {4, 4}, true);
    auto& body = this->addBody(false);
    this->play(0.1f);
    body.setKinematic(true);
    this->play(0.1f);
    body.setKinematic(false);
    EXPECT_THAT(this->witness.take(), ElementsAre("trigger enter zone"));

    // Switching the shape off ends the contact without an exit and leaves the body moving. At x 1
    // it is still inside the zone, which reaches 2 from the centre, so switching it on again must
    // enter anew.
    this->shape.setEnabled(false);
    this->witness.stays = 0;
    body.velocity.x = 1;
    this->play(1);
    EXPECT_THAT(this->witness.take(), IsEmpty());
    EXPECT_EQ(this->witness.stays, 0);
    EXPECT_NEAR(this->mover.position().x, 1, 0.03f);

    this->shape.setEnabled(true);
    this->play(0.1f);
    EXPECT_THAT(this->witness.take(), ElementsAre("trigger enter zone"));
}

TYPED_TEST(Contacts, AFastBodyIsSeenByEveryThinTrigger) {
    // The lines have no width and stand 2.3 apart, while the body covers 150 * 0.02 = 3 in a step.
    // It can jump a line or two at once, and they still have to be told of, without slowing it.
    for (int i = 0; i < 10; ++i)
        this->block("line", {3 + i * 2.3f, 0}, {0, 4}, true);
    auto& body = this->addBody(false);
    body.velocity.x = 150;
    this->play(0.3f);
    EXPECT_THAT(this->witness.events, testing::Contains("trigger enter line").Times(10));
    EXPECT_THAT(this->witness.events, testing::Contains("trigger exit line").Times(10));
    EXPECT_NEAR(body.velocity.x, 150, 0.01f);
}

TYPED_TEST(Contacts, HandlersMayDestroyAnythingAndComeOldestFirst) {
    std::vector<Ref<Object>> zones;
    for (const char* name : {"a", "b", "c", "d"})
        zones.push_back(this->block(name, {0, 0}, {2, 2}, true).object());
    this->addBody(false);
    std::vector<std::string> met;
    // All four zones are met in the same step. The handler for a destroys a and b, so c comes
    // next, and that one destroys the mover in the midst of its own events, after which neither d
    // nor the new e may be told.
    this->witness.onEnter = [&](const Contact& contact) {
        met.push_back(contact.other.name);
        if (contact.other.name == "a") {
            zones[0]->destroyNow();
            zones[1]->destroyNow();
            this->block("e", {0, 0}, {2, 2}, true);
        } else {
            this->mover.destroyNow();
        }
    };
    this->play(0.2f);
    EXPECT_THAT(met, ElementsAre("a", "c"));
}

TYPED_TEST(Contacts, ATravellingKinematicBodyPushes) {
    auto& body = this->addBody(false);
    auto& paddle =
        this->block("paddle", {-2, 0}, {0.2f, 2}).object().template add<typename TypeParam::Body>();
    paddle.setKinematic(true);
    this->play(1);
    // The target is taken from where the paddle is, so a frame without a step asks for the same
    // place again. The paddle thus goes 0.2 a step, a speed of 10, and the mover stays ahead of
    // it.
    this->play(0.5f, [&] { paddle.moveTo(paddle.object().position() + Vec3(0.2f, 0, 0)); });
    EXPECT_THAT(this->witness.events, testing::Contains("enter paddle"));
    EXPECT_NEAR(body.velocity.x, 10, 0.5f);
    EXPECT_GT(this->mover.position().x, paddle.object().position().x + 0.5f);
}

} // namespace
} // namespace thistlecap
