#pragma once

#include "engine/physics/body_base.h"
#include "engine/physics/physics.h"

namespace thistlecap {

/// A choice among the world's axes: `{.z = true}`, `allAxes`.
struct Axes {
    bool x = false;
    bool y = false;
    bool z = false;
};

inline constexpr Axes allAxes{true, true, true};

/// A body's fields, all of which may change at any time.
struct BodySettings {
    float mass = 1;
    float drag = 0; ///< Each step leaves 1 - drag * 0.02 of the speed.
    float angularDrag = 0.05f;
    bool gravity = true;
    Axes frozenPosition;
    Axes frozenRotation;
    float maxAngularSpeed = 1000; ///< Degrees a second.
};

/// Makes the colliders on and below its object one rigid body:
/// `disc.add<Body>(BodySettings{.drag = 2, .gravity = false, .frozenPosition = {.z = true}})`.
class Body : public BodyBase, public BodySettings {
public:
    explicit Body(const BodySettings& settings = {}) : BodySettings(settings) {}

    Vec3 velocity{0};
    Vec3 angularVelocity{0}; ///< Degrees a second, about the world's axes.

    float speed() const { return length(velocity); }

    // Pushes, in world axes. They show in the velocities after the next step; a kinematic body ignores them.

    /// A force that acts for one step.
    void addForce(Vec3 force);
    /// Changes the velocity by impulse / mass.
    void addImpulse(Vec3 impulse);
    /// A torque that acts for one step.
    void addTorque(Vec3 torque);
    /// Changes the spin at a blow.
    void addAngularImpulse(Vec3 impulse);
    void stop() override;

    /// Takes it to a place in the world with the next step. A kinematic body travels there and strikes what
    /// it meets.
    void moveTo(Vec3 place) { orders_.destination = place; }

    /// A body at rest falls asleep, and costs nothing until it is pushed, moved, hit or loses its support.
    bool asleep() const { return asleep_; }
    /// Stops it and puts it to sleep.
    void sleep();
    void wake() { asleep_ = false; }

    /// The first solid collider that its own would meet on a straight way.
    std::optional<Hit> sweep(Vec3 direction, float range = unlimited) const;

private:
    friend class bullet::Actor;

    /// What it was told since the last step.
    struct Orders {
        Vec3 impulse{0};
        Vec3 angularImpulse{0};
        std::optional<Vec3> destination;
    };

    void onEnable() override;
    void onDisable() override;

    Orders orders_;
    bool asleep_ = false;
};

} // namespace thistlecap
