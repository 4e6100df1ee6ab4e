/*
 * Takes one rigid body through a step: the transform and the body's fields are read, sub-steps
 * move it on, and `write` hands back the result. `objectPose_` is where the object is, while
 * Bullet's body sits at the centre of mass, so `place` sets both together. A new shape is only
 * flagged at first and weighed in `readBody`, before the mass is used. `dynamic_` is true only
 * where there is a body, and much of the code leans on that.
 */
#include "engine/physics/bullet/actor.h"

#include "engine/physics/bullet/convert.h"

#include <LinearMath/btTransformUtil.h>

namespace thistlecap::bullet {
namespace {

/// A body that stays slower than this for so long falls asleep.
constexpr float stillSpeed = 0.04f;
constexpr float timeToSleep = 0.4f;

btVector3 freedomBeside(Axes frozen) {
    return btVector3(!frozen.x, !frozen.y, !frozen.z);
}

// A spin of zero never exceeds the limit, so it is never normalized.
btVector3 capped(const btVector3& spin, float degreesASecond) {
    const float limit = radians(degreesASecond);
    return spin.length2() > limit * limit ? spin.normalized() * limit : spin;
}

} // namespace

Actor::Actor(Object& object, Body* body) : link_(object), body_(body) {
    rigid_.setFlags(0); // No gyroscopic forces: nothing here should tumble by itself.
}

void Actor::attach(Part& part) {
    parts_.push_back(&part);
    part.actor = this;
    reshape();
}

void Actor::detach(Part& part) {
    std::erase(parts_, &part);
    part.actor = nullptr;
    reshape();
}

void Actor::readTransform(float seconds) {
    const TransformLink::Move move = link_.read();
    const bool moved = move != TransformLink::Move::None;
    // Taken out of the orders, so that one order moves the actor once.
    const std::optional<Vec3> destination =
        body_ ? std::exchange(body_->orders_.destination, {}) : std::nullopt;
    const Pose& pose = link_.pose();

    // A body that is not a number is left alone, so that it does not infect the others.
    const bool dynamic = body_ && !body_->kinematic() &&
                         finite(toBullet(pose.position + body_->velocity + body_->angularVelocity));
    // The centre of mass is worked out only for dynamic actors, so a change of kind calls for a
    // new weighing.
    if (std::exchange(dynamic_, dynamic) != dynamic) {
        setVelocities(zero, zero);
        reshape();
    }
    sent_ = destination.has_value();
    turned_ = false;

    if (move == TransformLink::Move::Glide && !dynamic_ && !sent_)
        glideTo(toBullet(pose.position, pose.rotation), seconds);
    else if (moved)
        place(toBullet(pose.position, pose.rotation));

    // An ordered destination comes after the transform's own move and overrides it. A dynamic body
    // jumps there; others glide, which gives them a velocity on the way.
    if (sent_ && dynamic_)
        place(toBullet(*destination, pose.rotation));
    else if (sent_)
        glideTo(toBullet(*destination, pose.rotation), seconds);
    if (dynamic_ && (moved || sent_))
        wake();
}

void Actor::glideTo(const btTransform& goal, float seconds) {
    btVector3 linear;
    btVector3 angular;
    // The speeds that cover the way in exactly `seconds`: 2 units in 0.02 s make 100 units a
    // second.
    btTransformUtil::calculateVelocity(objectPose_, goal, seconds, linear, angular);
    setVelocities(linear, angular);
    goal_ = goal;
}

void Actor::arrive() {
    // Needs a goal to be set. Placing the actor right on it drops the rounding errors of the
    // sub-steps.
    place(*std::exchange(goal_, {}));
    setVelocities(zero, zero);
}

void Actor::place(const btTransform& pose) {
    objectPose_ = pose;
    // An unturned object at (5, 0, 0) with its centre at (0, 1, 0) puts Bullet's body at (5, 1,
    // 0).
    rigid_.setCenterOfMassTransform(btTransform(pose.getBasis(), pose * shape_.centre));
    for (Part* part : parts_)
        part->follow();
}

void Actor::setVelocities(const btVector3& linear, const btVector3& angular) {
    rigid_.setLinearVelocity(linear);
    rigid_.setAngularVelocity(angular);
}

void Actor::weigh() {
    shape_ = massShapeOf(parts_, dynamic_);
    // The centre may have shifted, so Bullet's body is moved while the object stays where it is.
    place(objectPose_);
    if (dynamic_)
        wake();
    else
        rigid_.setMassProps(0, zero);
    rigid_.updateInertiaTensor();
}

void Actor::readBody(float seconds, const btVector3& gravity) {
    if (std::exchange(reshaped_, false))
        weigh();
    if (!dynamic_) {
        freedom_ = zero;
        rigid_.clearForces();
        rigid_.setCollisionFlags(gliding() ? btCollisionObject::CF_KINEMATIC_OBJECT
                                           : btCollisionObject::CF_STATIC_OBJECT);
        if (body_ && body_->kinematic())
            body_->stop();
        return;
    }

    const Body::Orders orders = std::exchange(body_->orders_, {});
    const btVector3 freedom = freedomBeside(body_->frozenPosition);
    const btVector3 turning = freedomBeside(body_->frozenRotation);
    const btVector3 pull = body_->gravity ? gravity * freedom : zero;
    const bool pushed = orders.impulse != Vec3(0) || orders.angularImpulse != Vec3(0);
    // Compared with the last step's values, so this must come before they are overwritten below. A
    // sleeper whose axes or pull have changed may have to move.
    const bool released = freedom != freedom_ || turning != rigid_.getAngularFactor() || pull != gravity_;
    // `sleep` zeroes the speeds, so once `write` has passed that on, a speed in a sleeper's fields
    // was set from outside.
    const bool started = body_->velocity != Vec3(0) || body_->angularVelocity != Vec3(0);
    if (pushed || released || (started && asleep()))
        wake();
    freedom_ = freedom;
    gravity_ = pull;

    const float mass = std::max(body_->mass, leastMass);
    rigid_.setCollisionFlags(0);
    rigid_.setMassProps(mass, shape_.inertia * mass);
    // The angular impulse below goes through the inverse inertia in world axes, which is out of
    // date until this call.
    rigid_.updateInertiaTensor();
    rigid_.setLinearFactor(freedom);
    rigid_.setAngularFactor(turning);
    rigid_.clearForces();
    rigid_.applyCentralForce(pull * mass);

    // An impulse of 10 on a mass of 2 adds a speed of 5.
    const btVector3 linear = toBullet(body_->velocity + orders.impulse / mass);
    const btVector3 angular = toBullet(body_->angularVelocity) * radians(1) +
                              rigid_.getInvInertiaTensorWorld() * toBullet(orders.angularImpulse);
    setVelocities(
        linear * freedom * keptUnderDrag(body_->drag, seconds),
        capped(angular * turning * keptUnderDrag(body_->angularDrag, seconds), body_->maxAngularSpeed));
}

void Actor::advance(float seconds) {
    if (dynamic_)
        rigid_.setAngularVelocity(capped(rigid_.getAngularVelocity(), body_->maxAngularSpeed));
    btTransform pose = rigid_.getWorldTransform();
    // Without spin the basis is left untouched, and `turned_` stays false, so that `write` does
    // not set the object's rotation.
    if (rigid_.getAngularVelocity().isZero()) {
        pose.getOrigin() += rigid_.getLinearVelocity() * seconds;
    } else {
        rigid_.predictIntegratedTransform(seconds, pose);
        turned_ = true;
    }
    // Goes back from the centre of mass to the object, the reverse of what `place` does.
    place(btTransform(pose.getBasis(), pose * -shape_.centre));
}

bool Actor::settle(float seconds) {
    const float speed =
        rigid_.getLinearVelocity().length() + rigid_.getAngularVelocity().length() * shape_.outerRadius;
    // The stillness must be unbroken: one faster sub-step starts the count again.
    stillTime_ = speed < stillSpeed ? stillTime_ + seconds : 0;
    return stillTime_ >= timeToSleep;
}

void Actor::write() {
    if (gliding())
        arrive();
    if (dynamic_ || sent_) {
        const auto rotation =
            turned_ && dynamic_ ? std::optional(fromBullet(objectPose_.getRotation())) : std::nullopt;
        link_.write(fromBullet(objectPose_.getOrigin()), rotation);
    }
    if (dynamic_) {
        body_->velocity = fromBullet(rigid_.getLinearVelocity());
        body_->angularVelocity = fromBullet(rigid_.getAngularVelocity()) * degrees(1);
    }
}

void Actor::wake() {
    // Needs a body, so call it only for a dynamic actor; the same goes for `sleep`.
    body_->asleep_ = false;
    stillTime_ = 0;
}

void Actor::sleep() {
    body_->asleep_ = true;
    stillTime_ = 0;
    setVelocities(zero, zero);
    for (Part* part : parts_)
        part->stale = false;
}

btVector3 Actor::velocityAt(const btVector3& point) const {
    // Bullet wants the point relative to the centre of mass, but along the world's axes.
    return rigid_.getVelocityInLocalPoint(point - rigid_.getCenterOfMassPosition());
}

btVector3 Actor::turningFreedom() const {
    return dynamic_ ? rigid_.getAngularFactor() : zero;
}

float Actor::edgeSpeed() const {
    // An upper bound, as if both motions pointed the same way: speed 3 and spin 2 at radius 0.5
    // give 4.
    return rigid_.getLinearVelocity().length() + rigid_.getAngularVelocity().length() * shape_.sweptRadius;
}

} // namespace thistlecap::bullet
