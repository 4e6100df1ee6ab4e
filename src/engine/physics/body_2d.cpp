/*
 * Changes a 2D body's velocity at once for impulses, and saves forces for the next step.
 */
#include "engine/physics/body_2d.h"

#include "engine/physics/box2d/world.h"

namespace thistlecap {

void Body2D::addForce(Vec2 force) {
    if (yieldsTo(Vec3(force, 0)))
        force_ += force;
}

void Body2D::addImpulse(Vec2 impulse) {
    // The least mass avoids a division by zero.
    if (yieldsTo(Vec3(impulse, 0)))
        velocity += impulse / std::max(mass, leastMass);
}

void Body2D::stop() {
    velocity = force_ = Vec2(0);
    angularVelocity = 0;
}

void Body2D::onEnable() {
    physics2D().world().roster.add(*this);
}

void Body2D::onDisable() {
    stop();
    // Otherwise an old moveTo would act after enabling.
    destination_.reset();
    physics2D().world().roster.remove(*this);
}

} // namespace thistlecap
