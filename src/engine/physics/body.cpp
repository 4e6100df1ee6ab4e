/*
 * Gathers the pushes on a 3D body in orders_ until the next step, and enters the body in the
 * physics world's roster while it is enabled.
 */
#include "engine/physics/body.h"

#include "engine/physics/bullet/queries.h"
#include "engine/physics/bullet/world.h"
#include "engine/scene/game_time.h"

namespace thistlecap {

void Body::addForce(Vec3 force) {
    // A force over one step is an impulse, so both kinds of push share one sum.
    addImpulse(force * GameTime::step);
}

void Body::addImpulse(Vec3 impulse) {
    if (yieldsTo(impulse))
        orders_.impulse += impulse;
}

void Body::addTorque(Vec3 torque) {
    addAngularImpulse(torque * GameTime::step);
}

void Body::addAngularImpulse(Vec3 impulse) {
    if (yieldsTo(impulse))
        orders_.angularImpulse += impulse;
}

void Body::stop() {
    velocity = angularVelocity = orders_.impulse = orders_.angularImpulse = Vec3(0);
}

void Body::sleep() {
    stop();
    asleep_ = true;
}

std::optional<Hit> Body::sweep(Vec3 direction, float range) const {
    return bullet::sweep(physics().world().roster.parts(), *this, unit(direction), range);
}

void Body::onEnable() {
    // Otherwise a body that was disabled asleep would come back asleep.
    wake();
    physics().world().roster.add(*this);
}

void Body::onDisable() {
    stop();
    // stop leaves the destination of a moveTo in place, so it is dropped here.
    orders_ = {};
    physics().world().roster.remove(*this);
}

} // namespace thistlecap
