#pragma once

#include "engine/physics/body.h"
#include "engine/physics/bullet/mass_shape.h"
#include "engine/physics/transform_link.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace thistlecap::bullet {

/// One rigid thing in the simulation: a body with its colliders, or a collider that has no body.
class Actor {
public:
    Actor(Object& object, Body* body);

    Object& object() const { return link_.object(); }
    Body* body() const { return body_; }
    TransformLink& link() { return link_; }
    const TransformLink& link() const { return link_; }
    btRigidBody& rigid() { return rigid_; }

    void attach(Part& part);
    void detach(Part& part);
    /// Tells it that a part has changed its shape or its place on the actor.
    void reshape() { reshaped_ = true; }

    // A step, in this order.

    /// Takes in what the game has done to the transform.
    void readTransform(float seconds);
    /// Ends a glide at once.
    void arrive();
    /// Takes in the body's fields and orders.
    void readBody(float seconds, const btVector3& gravity);
    /// Moves on by a sub-step.
    void advance(float seconds);
    /// Counts the time that it has lain still, and tells whether that is long enough to sleep.
    bool settle(float seconds);
    /// Gives the result to the transform and the body.
    void write();

    /// Moved by the simulation, asleep or not.
    bool dynamic() const { return dynamic_; }
    bool awake() const { return dynamic_ && !body_->asleep_; }
    bool asleep() const { return dynamic_ && body_->asleep_; }
    /// On its way to a pose that the game has set.
    bool gliding() const { return goal_.has_value(); }
    bool moving() const { return awake() || gliding(); }
    void wake();
    void sleep();

    /// Where the simulation has the object.
    const btTransform& objectPose() const { return objectPose_; }
    btVector3 velocityAt(const btVector3& point) const;
    /// 1 along each axis on which the simulation can move it, else 0.
    const btVector3& freedom() const { return freedom_; }
    /// The same for the axes about which it can turn it.
    btVector3 turningFreedom() const;
    float innerRadius() const { return shape_.innerRadius; }
    /// The speed of its fastest edge.
    float edgeSpeed() const;
    /// The deepest overlap that is undone in one sub-step: pushed farther, it might pass through a wall.
    float pushLimit() const { return dynamic_ ? innerRadius() : BT_LARGE_FLOAT; }

    /// Its number among the bodies that are awake, while they are sorted into groups.
    int index = 0;

private:
    void place(const btTransform& pose);
    void glideTo(const btTransform& goal, float seconds);
    void setVelocities(const btVector3& linear, const btVector3& angular);
    void weigh();

    TransformLink link_;
    Body* body_;
    std::vector<Part*> parts_;
    btRigidBody rigid_{0, nullptr, nullptr};
    btTransform objectPose_ = btTransform::getIdentity();
    std::optional<btTransform> goal_;
    MassShape shape_;
    btVector3 freedom_{0, 0, 0};
    btVector3 gravity_{0, 0, 0};
    float stillTime_ = 0;
    bool dynamic_ = false;
    bool reshaped_ = true;
    /// The game has sent it somewhere with moveTo.
    bool sent_ = false;
    bool turned_ = false;
};

/// 1 along each axis on which either can be moved, else 0.
inline btVector3 freedomOf(const Actor& a, const Actor& b) {
    btVector3 freedom = a.freedom();
    freedom.setMax(b.freedom());
    return freedom;
}

} // namespace thistlecap::bullet
