/*
 * Colliders describe their shapes as plain Geometry values, in their object's units and before
 * scaling, and enter or leave the 3D world through its roster. The bounds are worked out on the
 * spot from the current transform, so they need no step.
 */
#include "engine/physics/collider.h"

#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/physics/bullet/convert.h"
#include "engine/physics/bullet/world.h"
#include "engine/render/mesh.h"

namespace thistlecap {
namespace {

// A radius of 0.5 and a height of 2 along Z give half sizes of 0.5, 0.5 and 1.
Geometry roundGeometry(Geometry::Kind kind, float radius, float height, Axis axis) {
    Vec3 half(radius);
    half[static_cast<int>(axis)] = height / 2;
    return {kind, half, axis};
}

Triangles trianglesOf(const Mesh& mesh) {
    Triangles triangles{.indices = mesh.indices};
    for (const Mesh::Vertex& vertex : mesh.vertices)
        triangles.points.push_back(vertex.position);
    return triangles;
}

} // namespace

Collider& Collider::asTrigger() {
    trigger = true;
    return *this;
}

Collider& Collider::madeOf(const Surface& newSurface) {
    surface = newSurface;
    return *this;
}

Collider& Collider::centredAt(Vec3 place) {
    centre = place;
    return *this;
}

Body* Collider::body() const {
    return object().getInParents<Body>();
}

Bounds Collider::bounds() const {
    const Pose pose = poseOf(object());
    // The pose given to extent holds only place and rotation, so the scale has to go into the
    // geometry.
    const bullet::Shape shape(geometry().scaled(pose.scale));
    const auto [low, high] = shape.extent(bullet::toBullet(pose.point(centre), pose.rotation));
    return {bullet::fromBullet(low), bullet::fromBullet(high)};
}

void Collider::join() {
    physics().world().roster.add(*this);
}

void Collider::leave() {
    physics().world().roster.remove(*this);
}

Geometry BoxCollider::geometry() const {
    return {Geometry::Kind::Box, size / 2.f};
}

Geometry SphereCollider::geometry() const {
    return {Geometry::Kind::Sphere, Vec3(radius)};
}

Geometry CylinderCollider::geometry() const {
    return roundGeometry(Geometry::Kind::Cylinder, radius, height, axis);
}

Geometry CapsuleCollider::geometry() const {
    return roundGeometry(Geometry::Kind::Capsule, radius, height, axis);
}

MeshCollider::MeshCollider(const Mesh& mesh, Fit fit) : MeshCollider(trianglesOf(mesh), fit) {}

MeshCollider::MeshCollider(Triangles triangles, Fit fit) : triangles_(std::move(triangles)), fit_(fit) {
    // Looks at the member, because the parameter has been moved from. A hull needs only points, a
    // surface at least the three indices of one triangle.
    if (triangles_.points.empty() || (fit == Fit::Triangles && triangles_.indices.size() < 3))
        log::fatal("the mesh collider of " + object().name + " is empty");
}

Geometry MeshCollider::geometry() const {
    // The value points into this collider and must not outlive it. Vec3(1) is a factor, not a
    // size, so a scale of 2 turns it into 2.
    return {fit_ == Fit::Hull ? Geometry::Kind::Hull : Geometry::Kind::Mesh, Vec3(1), Axis::Y, &triangles_};
}

} // namespace thistlecap
