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

/// What is added to the depth of a way out along each axis. A way along a frozen axis leads nowhere, so it is
/// chosen only over one that is longer by a whole radius: then the other shape is the floor that this one is
/// sunk in.
btVector3 tollsOf(const btVector3& freedom, float radius) {
    return btVector3(freedom.x() < 0.5f, freedom.y() < 0.5f, freedom.z() < 0.5f) * radius;
}

Point nearestOnBox(const btVector3& half, const btVector3& point, const btVector3& tolls) {
    btVector3 surface = point;
    surface.setMax(-half);
    surface.setMin(half);
    if (!(point - surface).fuzzyZero())
        return from(surface, point);

    const int axis = (half - point.absolute() + tolls).minAxis();
    surface[axis] = std::copysign(half[axis], point[axis]);
    return {surface, axisVector(axis, point[axis]), std::abs(point[axis]) - half[axis]};
}

Point nearestOnCylinder(const Shape& cylinder, const btVector3& point, const btVector3& tolls) {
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
    if (capDepth + tolls[axis] < sideDepth)
        return {point + axisVector(axis, point[axis]) * capDepth, axisVector(axis, point[axis]), -capDepth};
    return {point + outward * sideDepth, outward, -sideDepth};
}

std::optional<Point> ballContact(Placed ball, Placed other, const btVector3& freedom) {
    const btVector3 centre = other.pose.invXform(ball.pose.getOrigin());
    const btVector3 localFreedom = freedom * other.pose.getBasis().absolute();
    const btVector3 tolls = tollsOf(localFreedom, radiusOf(ball.shape));
    Point point;
    if (other.shape.is(Kind::Sphere)) {
        const btVector3 normal = directionOf(centre, localFreedom);
        point = {normal * radiusOf(other.shape), normal, centre.length() - radiusOf(other.shape)};
    } else if (other.shape.is(Kind::Box)) {
        point = nearestOnBox(toBullet(other.shape.geometry().half), centre, tolls);
    } else if (other.shape.is(Kind::Cylinder)) {
        point = nearestOnCylinder(other.shape, centre, tolls);
    } else {
        return std::nullopt;
    }
    return Point{other.pose * point.position, other.pose.getBasis() * point.normal,
                 point.distance - radiusOf(ball.shape)};
}

/// Where a disc's rim is nearest to the side of a box or a cylinder, in that one's frame, where both lie
/// along `axis`.
Point nearestOnSide(const Shape& other, int axis, btVector3 centre, const btVector3& freedom) {
    centre[axis] = 0;
    if (other.is(Kind::Box))
        return nearestOnBox(toBullet(other.geometry().half), centre, axisVector(axis) * BT_LARGE_FLOAT);
    btVector3 sideways = freedom;
    sideways[axis] = -1;
    const btVector3 normal = directionOf(centre, sideways);
    return {normal * radiusOf(other), normal, centre.length() - radiusOf(other)};
}

std::optional<Point> discContact(Placed disc, Placed other, const Freedom& freedom) {
    constexpr float parallel = 0.9999f;
    constexpr float graze = 0.01f;
    const btMatrix3x3& basis = other.pose.getBasis();
    const btVector3 worldAxis = disc.pose.getBasis().getColumn(axisOf(disc.shape));
    const btVector3 alignment = (worldAxis * basis).absolute();
    const int axis = alignment.maxAxis();
    const bool box = other.shape.is(Kind::Box);
    if (alignment[axis] < parallel ||
        !(box || (other.shape.is(Kind::Cylinder) && axisOf(other.shape) == axis)))
        return std::nullopt;

    const btVector3 centre = other.pose.invXform(disc.pose.getOrigin());
    const btVector3 localFreedom = freedom.along * basis.absolute();
    const float radius = radiusOf(disc.shape);
    const float thickness = halfHeightOf(disc.shape);
    const float height = other.shape.geometry().half[axis];

    Point side = nearestOnSide(other.shape, axis, centre, localFreedom);
    side.distance -= radius;
    side.position[axis] =
        (std::max(centre[axis] - thickness, -height) + std::min(centre[axis] + thickness, height)) / 2;
    Point face{centre, axisVector(axis, centre[axis]), std::abs(centre[axis]) - thickness - height};
    face.position[axis] = std::copysign(height, centre[axis]);

    const float toll =
        tollsOf(localFreedom, box ? radius : 2 * std::min(radius, radiusOf(other.shape)))[axis];
    const bool bySide = side.distance > face.distance - (face.distance < -graze ? toll : 0);
    // One point cannot carry a face that may tip over.
    const bool mayTip = freedom.about.dot(btVector3(1, 1, 1) - worldAxis * worldAxis) > 0.01f;
    if (!bySide && mayTip && toll == 0)
        return std::nullopt;
    const Point& point = bySide ? side : face;
    return Point{other.pose * point.position, basis * point.normal, point.distance};
}

/// The same contact as the other shape sees it.
std::optional<Point> reversed(const std::optional<Point>& point) {
    if (!point)
        return std::nullopt;
    return Point{point->position + point->normal * point->distance, -point->normal, point->distance};
}

} // namespace

std::optional<Point> roundContact(Placed a, Placed b, const Freedom& freedom) {
    if (a.shape.is(Kind::Sphere))
        return ballContact(a, b, freedom.along);
    if (b.shape.is(Kind::Sphere))
        return reversed(ballContact(b, a, freedom.along));
    if (a.shape.is(Kind::Cylinder))
        return discContact(a, b, freedom);
    if (b.shape.is(Kind::Cylinder))
        return reversed(discContact(b, a, freedom));
    return std::nullopt;
}

} // namespace thistlecap::bullet
