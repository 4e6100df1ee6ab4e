/*
 * Gives 2D colliders their chained setters, their way in and out of the 2D roster, and bounds
 * taken from the current transform.
 */
#include "engine/physics/collider_2d.h"

#include "engine/physics/box2d/convert.h"
#include "engine/physics/box2d/world.h"

namespace thistlecap {

Collider2D& Collider2D::asTrigger() {
    trigger = true;
    return *this;
}

Collider2D& Collider2D::madeOf(const Surface& newSurface) {
    surface = newSurface;
    return *this;
}

Collider2D& Collider2D::centredAt(Vec2 place) {
    centre = place;
    return *this;
}

Body2D* Collider2D::body() const {
    return object().getInParents<Body2D>();
}

Rect Collider2D::bounds() const {
    const Pose pose = poseOf(object());
    const b2AABB box = box2d::Shape(outline(), pose.scale).extent(box2d::toBox2d(pose, centre));
    // Box2D's extents are half sizes: a box from (1, 1) to (3, 5) has extents of (1, 2), doubled
    // here to (2, 4).
    return {box2d::fromBox2d(box.GetCenter()), box2d::fromBox2d(box.GetExtents()) * 2.f};
}

void Collider2D::join() {
    physics2D().world().roster.add(*this);
}

void Collider2D::leave() {
    physics2D().world().roster.remove(*this);
}

} // namespace thistlecap
