/*
 * Answers rays, sphere overlaps and sweeps by going through the parts one by one. Each query calls
 * `refresh` on a part before it reads `placed` or `placedExtent`, so changes made between steps
 * are seen. For rays and sweeps, `crossBox` first finds the stretch near a part; rays then meet
 * boxes and balls by direct calculation, and the rest is left to Bullet. Distances are counted in
 * lengths of the direction, which is why it must have length 1.
 */
#include "engine/physics/bullet/queries.h"

#include "engine/physics/bullet/convert.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace thistlecap::bullet {
namespace {

/// The stretch of a line that lies within a box.
struct Crossing {
    float enter = -unlimited;
    float leave = unlimited;
    int axis = 0; ///< Of the face through which it enters.
};

/// Where a ray meets a part's surface.
struct Meeting {
    float distance;
    btVector3 normal;
};

// Narrows the stretch axis by axis: the line enters at the last of the near faces and leaves at
// the first of the far ones. If x gives 2 to 4 and y gives 3 to 6, the stretch is 3 to 4 and the
// entry axis is y.
std::optional<Crossing> crossBox(const Extent& box, const btVector3& origin, const btVector3& direction) {
    Crossing crossing;
    for (int axis = 0; axis < 3; ++axis) {
        // A line parallel to these two faces is between them all along or not at all, and there is
        // nothing to divide by.
        if (direction[axis] == 0) {
            if (origin[axis] < box.low[axis] || origin[axis] > box.high[axis])
                return std::nullopt;
            continue;
        }
        const float low = (box.low[axis] - origin[axis]) / direction[axis];
        const float high = (box.high[axis] - origin[axis]) / direction[axis];
        if (std::min(low, high) > crossing.enter)
            crossing = {std::min(low, high), crossing.leave, axis};
        crossing.leave = std::min(crossing.leave, std::max(low, high));
    }
    // A negative `enter` with a `leave` of 0 or more means that the origin is already inside. A
    // direction of 0 leaves `enter` as it began, which the finite test turns away.
    const bool crosses =
        std::isfinite(crossing.enter) && crossing.enter <= crossing.leave && crossing.leave >= 0;
    return crosses ? std::optional(crossing) : std::nullopt;
}

std::optional<Meeting> meetBox(const Part& part, const btVector3& origin, const btVector3& direction) {
    const btVector3 half = toBullet(part.shape.geometry().half);
    // With the vector on the left, the basis turns it the other way, from the world into the box's
    // frame.
    const btVector3 localDirection = direction * part.placed.getBasis();
    const auto crossing = crossBox({-half, half}, part.placed.invXform(origin), localDirection);
    if (!crossing)
        return std::nullopt;
    // The ray enters through the face that looks back at it: going up an axis, that is the low
    // face, whose normal is negative.
    const float facing = localDirection[crossing->axis] > 0 ? -1 : 1;
    return Meeting{crossing->enter, part.placed.getBasis().getColumn(crossing->axis) * facing};
}

std::optional<Meeting> meetBall(const Part& part, const btVector3& origin, const btVector3& direction) {
    const float radius = part.shape.geometry().half.x;
    const btVector3 toCentre = part.placed.getOrigin() - origin;
    const float along = toCentre.dot(direction);
    // The squared radius less the squared gap between the line and the centre. With radius 1, a
    // centre 5 along the ray and a gap of 0.6, this is 0.64, and the surface is met at 5 - 0.8 =
    // 4.2.
    const float room = radius * radius - toCentre.distance2(direction * along);
    if (room < 0)
        return std::nullopt;
    const float distance = along - std::sqrt(room);
    return Meeting{distance, (direction * distance - toCentre) / radius};
}

// Bullet is asked only about the stretch near the part, since a long ray costs it precision.
std::optional<Meeting> meetAny(Part& part, const btVector3& origin, const btVector3& direction,
                               Crossing stretch) {
    constexpr float runUp = 0.1f;
    // A stretch from 2 to 4 is cast from 1.9 to 4.1, so that a surface lying in a face of the
    // extent is not at the very end of the cast. The start is never behind the origin.
    const float start = std::max(stretch.enter - runUp, 0.f);
    const float end = stretch.leave + runUp;
    const btTransform from(btMatrix3x3::getIdentity(), origin + direction * start);
    const btTransform to(btMatrix3x3::getIdentity(), origin + direction * end);
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &part.object, part.shape.get(), part.placed, result);
    if (!result.hasHit())
        return std::nullopt;
    // The fraction is of the shortened cast: 0.5 between 1.9 and 4.1 is a distance of 3.
    return Meeting{mix(start, end, result.m_closestHitFraction), result.m_hitNormalWorld.normalized()};
}

std::optional<Meeting> meet(Part& part, const btVector3& origin, const btVector3& direction) {
    const auto stretch = crossBox(part.placedExtent, origin, direction);
    if (!stretch)
        return std::nullopt;
    if (part.shape.is(Geometry::Kind::Box))
        return meetBox(part, origin, direction);
    if (part.shape.is(Geometry::Kind::Sphere))
        return meetBall(part, origin, direction);
    return meetAny(part, origin, direction, *stretch);
}

std::optional<Hit> sweepPart(const Part& mover, Part& target, const btVector3& direction, float range) {
    // Growing the target's box by the mover's half size lets the mover's centre stand for the
    // whole mover in the test.
    const btVector3 reach = mover.placedExtent.half();
    const Extent grown{target.placedExtent.low - reach, target.placedExtent.high + reach};
    const auto stretch = crossBox(grown, mover.placedExtent.centre(), direction);
    if (!stretch || stretch->enter > range)
        return std::nullopt;

    // The sweep stops where the boxes part, and its fraction is of this way, not of the range: 0.5
    // with an `end` of 3 is a distance of 1.5.
    const float end = std::min(stretch->leave, range);
    const btTransform to(mover.placed.getBasis(), mover.placed.getOrigin() + direction * end);
    btCollisionWorld::ClosestConvexResultCallback result(mover.placed.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(mover.shape.convex(), mover.placed, to, &target.object,
                                        target.shape.get(), target.placed, result, 0);
    // Sliding along a floor is not meeting it.
    constexpr float grazing = -0.01f;
    // For unit vectors this limit is a little over half a degree from parallel. It also passes
    // over surfaces that face the way the mover is going.
    if (!result.hasHit() || result.m_hitNormalWorld.dot(direction) > grazing)
        return std::nullopt;
    return Hit{&target.collider.object(), &target.collider, fromBullet(result.m_hitPointWorld),
               fromBullet(result.m_hitNormalWorld), result.m_closestHitFraction * end};
}

} // namespace

std::vector<Hit> raycast(const Parts& parts, const Ray& ray, float range, Layers among) {
    std::vector<Hit> hits;
    for (const auto& part : parts) {
        Object& object = part->collider.object();
        if (!among.has(object.layer))
            continue;
        part->refresh();
        const auto meeting = meet(*part, toBullet(ray.origin), toBullet(ray.direction));
        // A ray that starts inside a box or a ball has its entry behind it, at a negative
        // distance, and so does not hit it.
        if (meeting && meeting->distance >= 0 && meeting->distance <= range)
            hits.push_back({&object, &part->collider, ray.at(meeting->distance), fromBullet(meeting->normal),
                            meeting->distance});
    }
    // Hits at the same distance stay in the order of the parts.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const Hit& a, const Hit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Collider*> overlapSphere(const Parts& parts, Vec3 centre, float radius, Layers among) {
    const Shape ball(Geometry{Geometry::Kind::Sphere, Vec3(radius)});
    const btTransform pose = toBullet(centre, noRotation);
    const Extent extent = ball.extent(pose);
    std::vector<Collider*> found;
    for (const auto& part : parts) {
        part->refresh();
        // The cheaper tests come first and spare distant parts the exact search.
        if (among.has(part->collider.object().layer) && near(extent, part->placedExtent, 0) &&
            overlap({ball, pose}, {part->shape, part->placed}))
            found.push_back(&part->collider);
    }
    return found;
}

std::optional<Hit> sweep(const Parts& parts, const Body& body, Vec3 direction, float range) {
    std::vector<Part*> own;
    std::vector<Part*> others;
    // All parts are refreshed before the first sweep, since a target may come later in the list
    // than its mover. Triggers are left out on both sides.
    for (const auto& part : parts) {
        part->refresh();
        if (!part->trigger)
            (part->collider.body() == &body ? own : others).push_back(part.get());
    }
    std::optional<Hit> nearest;
    for (const Part* mover : own) {
        for (Part* target : others) {
            // Bullet sweeps only convex shapes, so a mesh can be met but cannot be the mover.
            if (!mover->shape.convex() ||
                !physics().layers.meet(mover->collider.object().layer, target->collider.object().layer))
                continue;
            const auto hit = sweepPart(*mover, *target, toBullet(direction), range);
            if (hit && (!nearest || hit->distance < nearest->distance))
                nearest = hit;
        }
    }
    return nearest;
}

} // namespace thistlecap::bullet
