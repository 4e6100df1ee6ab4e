#pragma once

#include "engine/physics/collider_2d.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

namespace thistlecap::box2d {

/// The Box2D shape for an outline under a scale: a circle stays round, and no size reaches 0.
class Shape {
public:
    Shape(Collider2D::Outline outline, Vec3 scale);

    /// The same shape, lying at `offset` in its frame.
    Shape movedTo(const b2Transform& offset) const;

    const b2Shape& get() const;
    bool round() const { return outline_.round; }
    Vec2 half() const { return outline_.half; }
    /// The box round the shape at a pose.
    b2AABB extent(const b2Transform& pose) const;
    /// Equal, apart from the wavering of a scale that is read from a turning transform.
    bool like(const Shape& other) const;

private:
    Collider2D::Outline outline_;
    b2CircleShape circle_;
    b2PolygonShape box_;
};

} // namespace thistlecap::box2d
