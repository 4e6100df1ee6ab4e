/*
 * Turns a `Geometry` into a Bullet shape and tells whether two placed shapes overlap. `become`
 * builds the shape for the kind it is given, but keeps the costly part of a hull or mesh when only
 * the scale changes; for those two kinds `half` scales the points. A mesh has three layers,
 * `triangles_`, `unscaledMesh_` and `shape_`, each used by the next, so the inner ones must live
 * as long as the outer. `overlap` gives two convex shapes to one search, and tests a mesh triangle
 * by triangle.
 */
#include "engine/physics/bullet/shape.h"

#include "engine/physics/bullet/convert.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

namespace thistlecap::bullet {

namespace {

using Kind = Geometry::Kind;

constexpr float hullMargin = 0.01f;
constexpr int mostHullPoints = 100;

// Bullet has a separate class for each axis, so the axis picks the type and the sizes are passed
// on unchanged.
template <class AlongX, class AlongY, class AlongZ, class... Size>
std::unique_ptr<btCollisionShape> makeAlong(Axis axis, const Size&... size) {
    if (axis == Axis::X)
        return std::make_unique<AlongX>(size...);
    if (axis == Axis::Y)
        return std::make_unique<AlongY>(size...);
    return std::make_unique<AlongZ>(size...);
}

// Bullet wants the length of the shaft without its round ends: a half height of 1 and a radius of
// 0.25 give 2 * 0.75 = 1.5.
std::unique_ptr<btCollisionShape> makeCapsule(const Geometry& geometry) {
    const int along = static_cast<int>(geometry.axis);
    const float radius = geometry.half[(along + 1) % 3];
    const float shaft = 2 * (geometry.half[along] - radius);
    return makeAlong<btCapsuleShapeX, btCapsuleShape, btCapsuleShapeZ>(geometry.axis, radius, shaft);
}

std::unique_ptr<btCollisionShape> makeHull(const Triangles& triangles) {
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(0);
    for (Vec3 point : triangles.points)
        hull->addPoint(toBullet(point), false);
    hull->optimizeConvexHull();
    // A hull with too many points is replaced by a coarser one; if that cannot be built, the full
    // one stays.
    if (hull->getNumPoints() > mostHullPoints) {
        btShapeHull coarse(hull.get());
        if (coarse.buildHull(0)) {
            const btScalar* points = *coarse.getVertexPointer();
            hull = std::make_unique<btConvexHullShape>(points, coarse.numVertices());
        }
    }
    // Set last, because a coarse hull is a new object that does not have the margin yet.
    hull->setMargin(hullMargin);
    return hull;
}

bool convexOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                   const btTransform& poseB) {
    // The search runs on the shapes' cores, which lie one margin inside their surfaces.
    btGjkEpaSolver2::sResults result;
    const btVector3 guess = poseA.getOrigin() - poseB.getOrigin();
    // A false result gives no distance to go by, as when the cores themselves overlap, and counts
    // as an overlap.
    if (!btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, guess, result))
        return true;
    // Two hulls with cores 0.015 apart overlap, since their margins add up to 0.02.
    return result.distance < a.getMargin() + b.getMargin();
}

bool meshOverlap(Placed mesh, Placed convex) {
    struct Search : btTriangleCallback {
        const btConvexShape* shape = nullptr;
        btTransform pose;
        bool found = false;

        void processTriangle(btVector3* corners, int, int) override {
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            triangle.setMargin(0);
            // Triangles arrive in the mesh's frame, hence the identity here and the convex shape's
            // pose relative to the mesh. The walk cannot be stopped early, but after one overlap
            // the remaining triangles cost nothing more than this check.
            found = found || convexOverlap(*shape, pose, triangle, btTransform::getIdentity());
        }
    } search;
    search.shape = convex.shape.convex();
    search.pose = mesh.pose.inverseTimes(convex.pose);
    const Extent extent = convex.shape.extent(search.pose);
    static_cast<const btConcaveShape*>(mesh.shape.get())
        ->processAllTriangles(&search, extent.low, extent.high);
    return search.found;
}

} // namespace

void Shape::become(const Geometry& geometry) {
    const btVector3 half = toBullet(geometry.half);
    switch (geometry.kind) {
    case Kind::Box:
        shape_ = std::make_unique<btBoxShape>(half);
        break;
    case Kind::Sphere:
        shape_ = std::make_unique<btSphereShape>(half.x());
        break;
    case Kind::Capsule:
        shape_ = makeCapsule(geometry);
        break;
    case Kind::Cylinder:
        shape_ = makeAlong<btCylinderShapeX, btCylinderShape, btCylinderShapeZ>(geometry.axis, half);
        break;
    case Kind::Hull:
        // The old hull can be kept when it has the same triangles, as its scale is set anew below.
        if (!is(Kind::Hull) || geometry.triangles != geometry_.triangles)
            shape_ = makeHull(*geometry.triangles);
        shape_->setLocalScaling(half);
        break;
    case Kind::Mesh:
        shape_ = makeMesh(geometry);
        break;
    }
    // Assigned last, because the hull and mesh cases compare the new geometry with the old.
    geometry_ = geometry;
}

// Builds the triangle tree only for new triangles; a change of scale just puts a new wrapper
// around the old tree.
std::unique_ptr<btCollisionShape> Shape::makeMesh(const Geometry& geometry) {
    if (!is(Kind::Mesh) || geometry.triangles != geometry_.triangles) {
        const auto& [points, indices] = *geometry.triangles;
        triangles_ = std::make_unique<btTriangleMesh>();
        // Indices left over at the end are ignored: 7 of them make 2 triangles.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            triangles_->addTriangle(toBullet(points[indices[i]]), toBullet(points[indices[i + 1]]),
                                    toBullet(points[indices[i + 2]]));
        }
        unscaledMesh_ = std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), true);
    }
    auto* mesh = static_cast<btBvhTriangleMeshShape*>(unscaledMesh_.get());
    return std::make_unique<btScaledBvhTriangleMeshShape>(mesh, toBullet(geometry.half));
}

// Null for a mesh, which callers use to tell the two sorts apart.
const btConvexShape* Shape::convex() const {
    return is(Kind::Mesh) ? nullptr : static_cast<const btConvexShape*>(shape_.get());
}

Extent Shape::extent(const btTransform& pose) const {
    Extent extent;
    shape_->getAabb(pose, extent.low, extent.high);
    return extent;
}

bool overlap(Placed a, Placed b) {
    if (a.shape.convex() && b.shape.convex())
        return convexOverlap(*a.shape.convex(), a.pose, *b.shape.convex(), b.pose);
    if (a.shape.convex())
        return meshOverlap(b, a);
    // Two meshes are never reported as overlapping.
    return b.shape.convex() && meshOverlap(a, b);
}

} // namespace thistlecap::bullet
