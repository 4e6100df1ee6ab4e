#pragma once

#include "engine/core/math.h"

namespace thistlecap {

class Object;

/// A touch between two colliders, 2D or 3D, as one side sees it. It goes to every component of the collider's
/// object and of its body's object.
struct Contact {
    /// The object that carries the other collider.
    Object& other;
    /// The object of the other collider's body; the same as `other` unless that is a child collider.
    Object& otherBody;
    /// The object that carries this side's collider.
    Object& own;
    /// Where they touch, in the world. For triggers, the other collider's centre.
    Vec3 point{0.0f};
    /// Points away from the other collider. Zero for triggers.
    Vec3 normal{0.0f};
    /// The other's velocity less this side's, just before they met. Zero for triggers.
    Vec3 relativeVelocity{0.0f};
};

} // namespace thistlecap
