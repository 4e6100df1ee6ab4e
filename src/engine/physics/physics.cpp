/*
 * Owns the 3D world and passes steps, smoothing and queries on to it; the queries run over the
 * roster's parts.
 */
#include "engine/physics/physics.h"

#include "engine/core/shared.h"
#include "engine/physics/bullet/queries.h"
#include "engine/physics/bullet/world.h"

namespace thistlecap {

Physics& physics() {
    return shared<Physics>();
}

// The world keeps a reference to the settings in this object, which are the base class and so
// outlive it.
Physics::Physics() : world_(std::make_unique<bullet::World>(*this)) {}

// Defined here because deleting the world needs its full type, which the header only declares.
Physics::~Physics() = default;

std::optional<Hit> Physics::raycast(const Ray& ray, float range, Layers among) {
    const std::vector<Hit> hits = raycastAll(ray, range, among);
    // Relies on raycastAll putting the nearest hit first.
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Hit> Physics::raycastAll(const Ray& ray, float range, Layers among) {
    return bullet::raycast(world_->roster.parts(), {ray.origin, unit(ray.direction)}, range, among);
}

std::vector<Collider*> Physics::overlapSphere(Vec3 centre, float radius, Layers among) {
    return bullet::overlapSphere(world_->roster.parts(), centre, radius, among);
}

std::vector<Object*> Physics::strays() const {
    return world_->roster.strays();
}

void Physics::step(float seconds) {
    world_->step(seconds);
}

void Physics::smooth(float fraction) {
    world_->roster.smooth(fraction);
}

} // namespace thistlecap
