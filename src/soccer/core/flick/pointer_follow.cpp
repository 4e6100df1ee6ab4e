/*
 * Moves objects to the world point under a mouse or finger, in three ways that differ in which
 * pointer they accept.
 */
#include "soccer/core/flick/pointer_follow.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace thistlecap::soccer {

void mouseFollow::onFrame() {
    object().setPosition(Camera::main()->toWorld(input().mouse().position, zOffset));
}

void mouseFollowss1::onFrame() {
    const Finger* finger = LockedFingerID ? input().finger(*LockedFingerID) : nullptr;
    if (!finger)
        return;
    object().setPosition(Camera::main()->toWorld(finger->position, zOffset));
    // The last position is applied before the lock is dropped; with no lock, later frames return
    // early.
    if (finger->ended())
        LockedFingerID.reset();
}

void mouseFollowss2::onFrame() {
    constexpr std::size_t mostFingers = 3;
    constexpr float reach = 3;
    constexpr float bound = 14;

    if (input().fingers().size() > mostFingers)
        return;
    for (const Finger& finger : input().fingers()) {
        const Vec3 point = Camera::main()->toWorld(finger.position);
        // Nearness is measured from where the object is now, so an earlier finger's move affects
        // the next test. The clamp holds x, y and z within 14.
        if (std::abs(point.x - object().position().x) <= reach)
            object().setPosition(glm::clamp(point, -bound, bound));
    }
}

} // namespace thistlecap::soccer
