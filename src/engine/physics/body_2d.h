#pragma once

#include "engine/physics/body_base.h"
#include "engine/physics/physics_2d.h"

namespace thistlecap {

/// A 2D body's fields, all of which may change at any time.
struct BodySettings2D {
    float mass = 1;
    float drag = 0; ///< Each step leaves 1 - drag * 0.02 of the speed.
    float angularDrag = 0.05f;
    bool gravity = true;
    bool frozenRotation = false;
};

/// Makes the 2D colliders on and below its object one rigid body in the x-y plane:
/// `piece.add<Body2D>(BodySettings2D{.drag = 1, .gravity = false})`.
class Body2D : public BodyBase, public BodySettings2D {
public:
    explicit Body2D(const BodySettings2D& settings = {}) : BodySettings2D(settings) {}

    Vec2 velocity{0};
    float angularVelocity = 0; ///< Degrees a second, anticlockwise.

    float speed() const { return length(velocity); }

    /// A force that acts during the next step. A kinematic body ignores it.
    void addForce(Vec2 force);
    /// Changes the velocity by impulse / mass, at once. A kinematic body ignores it.
    void addImpulse(Vec2 impulse);
    void stop() override;

    /// Takes it to a place in the world with the next step. A kinematic body travels there and strikes what
    /// it meets.
    void moveTo(Vec2 place) { destination_ = place; }

private:
    friend class box2d::Actor;

    void onEnable() override;
    void onDisable() override;

    Vec2 force_{0};
    std::optional<Vec2> destination_;
};

} // namespace thistlecap
