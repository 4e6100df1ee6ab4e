#include "engine/physics/bullet/round_contacts.h"

#include "engine/physics/bullet/convert.h"

#include <algorithm>
#include <cmath>

namespace thistlecap::bullet {

namespace {

using Kind = Geometry::Kind;

int axisOf(const Shape& shape) {
    return static_cast<int>(shape.geometry().axis);
}
float radiusOf(const Shape& shape) {
    return shape.geometry().half[(axisOf(shape) + 1) % 3];
}
float halfHeightOf(const Shape& shape) {
    return shape.geometry().half[axisOf(shape)];
}

btVector3 axisVector(int axis, float sign = 1) {
    btVector3 direction = zero;
    direction[axis] = std::copysign(1.0f, sign);
    return direction;
}

/// The direction of an offset; for things in one spot, any direction in which they can part.
btVector3 directionOf(const btVector3& offset, const btVector3& freedom) {
    return offset.fuzzyZero() ? axisVector(freedom.maxAxis()) : offset.normalized();
}

/// The nearest point on a shape's surface to a point outside it, in the shape's frame.
Point from(const btVector3& surface, const btVector3& point) {
    return {surface, (point - surface).normalized(), point.distance(surface)};
}

Point nearestOnBox(const btVector3& half, const btVector3& point, const btVector3& freedom) {
    btVector3 surface = point;
    surface.setMax(-half);
    surface.setMin(half);
    if (!(point - surface).fuzzyZero())
        return from(surface, point);

    // From inside, leave by the nearest face that can be reached.
    btVector3 depth = half - point.absolute();
    for (int i = 0; i < 3; ++i) {
        if (freedom[i] < 0.5f)
            depth[i] += half.length();
    }
    const int axis = depth.minAxis();
    surface[axis] = std::copysign(half[axis], point[axis]);
    return {surface, axisVector(axis, point[axis]), std::abs(point[axis]) - half[axis]};
}

Point nearestOnCylinder(const Shape& cylinder, const btVector3& point, const btVector3& freedom) {
    const int axis = axisOf(cylinder);
    const float radius = radiusOf(cylinder);
    const float halfHeight = halfHeightOf(cylinder);
    const btVector3 across = point - axisVector(axis) * point[axis];
    const btVector3 outward = across.fuzzyZero() ? axisVector((axis + 1) % 3) : across.normalized();
    const btVector3 surface = outward * std::min(across.length(), radius) +
                              axisVector(axis) * std::clamp(point[axis], -halfHeight, halfHeight);
    if ((point - surface).length2() > 1e-10f)
        return from(surface, point);

    const float sideDepth = radius - across.length();
    const float capDepth = halfHeight - std::abs(point[axis]);
    if (capDepth < sideDepth && freedom[axis] >= 0.5f)
        return {point + axisVector(axis, point[axis]) * capDepth, axisVector(axis, point[axis]), -capDepth};
    return {point + outward * sideDepth, outward, -sideDepth};
}

std::optional<Point> ballContact(Placed ball, Placed other, const btVector3& freedom) {
    const btVector3 centre = other.pose.invXform(ball.pose.getOrigin());
    const btVector3 localFreedom = freedom * other.pose.getBasis().absolute();
    Point point;
    if (other.shape.is(Kind::Sphere)) {
        const btVector3 normal = directionOf(centre, localFreedom);
        point = {normal * radiusOf(other.shape), normal, centre.length() - radiusOf(other.shape)};
    } else if (other.shape.is(Kind::Box)) {
        point = nearestOnBox(toBullet(other.shape.geometry().half), centre, localFreedom);
    } else if (other.shape.is(Kind::Cylinder)) {
        point = nearestOnCylinder(other.shape, centre, localFreedom);
    } else {
        return std::nullopt;
    }
    return Point{other.pose * point.position, other.pose.getBasis() * point.normal,
                 point.distance - radiusOf(ball.shape)};
}

std::optional<Point> discContact(Placed a, Placed b, const btVector3& freedom) {
    constexpr float parallel = 0.9999f;
    const btVector3 axis = b.pose.getBasis().getColumn(axisOf(b.shape));
    const bool aligned = std::abs(axis.dot(a.pose.getBasis().getColumn(axisOf(a.shape)))) > parallel;
    const bool frozenAlong = (axis * freedom).length2() < 1 - parallel;
    const btVector3 offset = a.pose.getOrigin() - b.pose.getOrigin();
    const float rise = offset.dot(axis);
    const bool sideBySide = std::abs(rise) < std::max(halfHeightOf(a.shape), halfHeightOf(b.shape));
    if (!aligned || !frozenAlong || !sideBySide)
        return std::nullopt;

    const btVector3 across = offset - axis * rise;
    const btVector3 normal = directionOf(across, freedom);
    return Point{b.pose.getOrigin() + normal * radiusOf(b.shape) + axis * rise / 2, normal,
                 across.length() - radiusOf(a.shape) - radiusOf(b.shape)};
}

} // namespace

std::optional<Point> roundContact(Placed a, Placed b, const btVector3& freedom) {
    if (a.shape.is(Kind::Sphere))
        return ballContact(a, b, freedom);
    if (b.shape.is(Kind::Sphere)) {
        const auto point = ballContact(b, a, freedom);
        if (!point)
            return std::nullopt;
        return Point{point->position + point->normal * point->distance, -point->normal, point->distance};
    }
    if (a.shape.is(Kind::Cylinder) && b.shape.is(Kind::Cylinder))
        return discContact(a, b, freedom);
    return std::nullopt;
}

} // namespace thistlecap::bullet
