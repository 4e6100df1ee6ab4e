/*
 * Gives physics tests an empty scene, ready-made objects and a log of contacts. A test adds
 * ground, walls, boxes or balls, calls play to run whole frames of the application, and then
 * compares the events a Witness has gathered. The helpers are static because they build in the
 * current scene, so the fixture's application must exist before they are called.
 */
#pragma once

#include "engine/application.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

namespace thistlecap {

/// Writes down the contacts that reach its object, as "enter wall" or "trigger exit goal".
class Witness : public Component {
public:
    std::vector<std::string> events;
    int stays = 0;
    std::function<void(const Contact&)> onEnter;

    /// The events since the last call.
    std::vector<std::string> take() { return std::exchange(events, {}); }

    void onContactEnter(const Contact& contact) override { enter("enter ", contact); }
    void onContactStay(const Contact&) override { ++stays; }
    void onContactExit(const Contact& contact) override { events.push_back("exit " + contact.other.name); }
    void onTriggerEnter(const Contact& contact) override { enter("trigger enter ", contact); }
    void onTriggerStay(const Contact&) override { ++stays; }
    void onTriggerExit(const Contact& contact) override {
        events.push_back("trigger exit " + contact.other.name);
    }

private:
    // The event is stored before onEnter runs, so a callback that calls take already receives this
    // contact.
    void enter(const std::string& kind, const Contact& contact) {
        events.push_back(kind + contact.other.name);
        if (onEnter)
            onEnter(contact);
    }
};

inline Triangles cubeCorners() {
    Triangles cube;
    // The bits of the number pick the coordinates: corner 5 gives 1, 0, 1 and so the point 0.5,
    // -0.5, 0.5.
    for (int corner = 0; corner < 8; ++corner)
        cube.points.push_back(Vec3(corner % 2, corner / 2 % 2, corner / 4) - 0.5f);
    return cube;
}

/// An application with an empty scene.
class PhysicsTest : public testing::Test {
protected:
    static constexpr BodySettings floating{.gravity = false};
    static constexpr BodySettings sliding{
        .gravity = false, .frozenPosition = {.z = true}, .frozenRotation = allAxes};

    /// Runs frames for a time, and calls `eachFrame` before each.
    void play(
        float seconds, const Action& eachFrame = [] {}) {
        // Rounding to the nearest frame keeps a small float error in the division from dropping
        // the last one.
        for (int frame = 0; frame < std::lround(seconds / GameTime::frame); ++frame) {
            eachFrame();
            app.frame();
        }
    }

    static Collider& box(const std::string& name, Vec3 place, Vec3 size) {
        return scene().add(name).at(place).add<BoxCollider>(size);
    }

    // The top face lies at y 0, so a ball of radius 0.5 rests with its centre at 0.5.
    static Collider& ground() { return box("ground", {0, -0.5f, 0}, {60, 1, 60}); }

    static Body& ball(Vec3 place, const BodySettings& settings = {}, float radius = 0.5f,
                      const Surface& surface = {}) {
        Object& object = scene().add("ball").at(place);
        object.add<SphereCollider>(radius).madeOf(surface);
        return object.add<Body>(settings);
    }

    /// Four thin walls round a table of 30 by 16 in the x-y plane.
    static void walls(const Surface& surface) {
        // Half a wall's thickness is 0.05, so the inner faces stand at 15 and 8. The walls overlap
        // at the corners and leave no gap.
        for (float side : {-1.f, 1.f}) {
            box("wall", {15.05f * side, 0, 0}, {0.1f, 17, 2}).madeOf(surface);
            box("wall", {0, 8.05f * side, 0}, {31, 0.1f, 2}).madeOf(surface);
        }
    }

    // Tests the centre of the object, not its whole shape.
    static bool onTable(const Component& piece) {
        return Rect{{0, 0}, {30, 16}}.contains(piece.object().position());
    }

    Application app{{}, {{"empty", [](Scene&) {}}}};
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y << " and " << distance(arg, expected)
                     << " away";
    return distance(arg, expected) <= tolerance;
}

} // namespace thistlecap
