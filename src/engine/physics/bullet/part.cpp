/*
 * Carries a collider's state into the simulation and keeps the part's place on its actor.
 * `refresh` reads the fields and the transform into `placed`, `measureOffset` turns `placed` into
 * a pose relative to the actor, and `follow` applies that offset to the actor's current pose. The
 * last two need `actor` to be set.
 */
#include "engine/physics/bullet/part.h"

#include "engine/physics/bullet/actor.h"
#include "engine/physics/bullet/convert.h"

namespace thistlecap::bullet {

namespace {

bool sameShape(const Geometry& a, const Geometry& b) {
    // The scale that is read from a turning transform wavers in its last digits.
    constexpr float tolerance = 1e-4f;
    // The allowance grows with the shape: for a half size of length 10 it is 0.001.
    const bool sameSize = glm::length(a.half - b.half) <= tolerance * glm::length(a.half);
    return sameSize && a.kind == b.kind && a.axis == b.axis && a.triangles == b.triangles;
}

/// Apart from the rounding of a trip through the world and back.
bool sameOffset(const btTransform& a, const btTransform& b) {
    constexpr float squaredTolerance = 1e-8f;
    // Sums squares, so with no turn the limit of 1e-8 lets the origin shift by just under 0.0001.
    float error = a.getOrigin().distance2(b.getOrigin());
    for (int row = 0; row < 3; ++row)
        error += a.getBasis()[row].distance2(b.getBasis()[row]);
    return error < squaredTolerance;
}

} // namespace

Part::Part(Collider& collider) : collider(collider), watch_(collider.object()) {
    offset.setIdentity();
}

Part::~Part() = default;

void Part::refresh() {
    remade = remade || trigger != collider.trigger;
    trigger = collider.trigger;

    const Geometry geometry = collider.geometry();
    // `update` stands first so that it runs on every call, even when only the geometry has
    // changed.
    if (!watch_.update() && geometry == geometry_ && collider.centre == centre_)
        return;
    geometry_ = geometry;
    centre_ = collider.centre;

    const Pose& pose = watch_.pose();
    const Geometry scaled = geometry.scaled(pose.scale);
    if (!shape.get() || !sameShape(scaled, shape.geometry())) {
        shape.become(scaled);
        // `become` may have replaced the shape that the object points to.
        object.setCollisionShape(shape.get());
        remade = true;
    }
    placed = toBullet(pose.point(centre_), pose.rotation);
    placedExtent = shape.extent(placed);
    displaced = true;
}

void Part::measureOffset() {
    const Pose& owner = actor->link().pose();
    const btTransform measured = toBullet(owner.position, owner.rotation).inverseTimes(placed);
    // Rounding alone must not lead to a `reshape`, but a remade part does so even at its old
    // offset.
    if (remade || !sameOffset(measured, offset)) {
        offset = measured;
        actor->reshape();
    }
}

void Part::follow() {
    object.setWorldTransform(actor->objectPose() * offset);
    extent = shape.extent(pose());
    stale = true;
}

} // namespace thistlecap::bullet
