/*
 * Scales an outline once and holds it both as a circle and as a box, of which `get` hands out the
 * one that fits.
 */
#include "engine/physics/box2d/shape.h"

#include <box2d/b2_collision.h>

namespace thistlecap::box2d {

Shape::Shape(Collider2D::Outline outline, Vec3 scale) : outline_(outline) {
    constexpr float smallestHalf = 0.001f;
    Vec2& half = outline_.half;
    // A mirroring scale counts by its size: a half of 0.5 under -2 becomes 1, and under 0 it
    // becomes 0.001.
    half = glm::max(glm::abs(half * Vec2(scale)), Vec2(smallestHalf));
    if (round())
        half = Vec2(std::max(half.x, half.y));
    circle_.m_radius = half.x;
    box_.SetAsBox(half.x, half.y);
}

Shape Shape::movedTo(const b2Transform& offset) const {
    Shape moved = *this;
    moved.circle_.m_p = offset.p;
    moved.box_.SetAsBox(half().x, half().y, offset.p, offset.q.GetAngle());
    return moved;
}

const b2Shape& Shape::get() const {
    if (round())
        return circle_;
    return box_;
}

b2AABB Shape::extent(const b2Transform& pose) const {
    b2AABB box;
    get().ComputeAABB(&box, pose, 0);
    return box;
}

bool Shape::like(const Shape& other) const {
    constexpr float tolerance = 1e-4f;
    // The tolerance grows with the shape: halves of (3, 4) have length 5 and may differ by 0.0005.
    return round() == other.round() && distance(half(), other.half()) <= tolerance * length(half());
}

} // namespace thistlecap::box2d
