#pragma once

#include "engine/physics/geometry.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <memory>

namespace thistlecap::bullet {

/// An axis-aligned box.
struct Extent {
    btVector3 low{0, 0, 0};
    btVector3 high{0, 0, 0};

    btVector3 centre() const { return (low + high) / 2; }
    btVector3 half() const { return (high - low) / 2; }
};

/// True when the gap between two boxes is at most `reach` along every axis.
inline bool near(const Extent& a, const Extent& b, float reach) {
    btVector3 gap = a.low - b.high;
    gap.setMax(b.low - a.high);
    return gap.x() <= reach && gap.y() <= reach && gap.z() <= reach;
}

/// The Bullet shape for a geometry.
class Shape {
public:
    Shape() = default;
    explicit Shape(const Geometry& geometry) { become(geometry); }

    /// Takes on a geometry, keeping a mesh's tree when only its scale differs.
    void become(const Geometry& geometry);

    const Geometry& geometry() const { return geometry_; }
    bool is(Geometry::Kind kind) const { return geometry_.kind == kind; }
    btCollisionShape* get() const { return shape_.get(); }
    /// Null for a mesh.
    const btConvexShape* convex() const;
    /// The box round it in its own frame, which for a hull or a mesh need not be centred.
    Extent ownExtent() const { return extent(btTransform::getIdentity()); }
    /// The box round the shape at a pose.
    Extent extent(const btTransform& pose) const;

private:
    std::unique_ptr<btCollisionShape> makeMesh(const Geometry& geometry);

    Geometry geometry_;
    std::unique_ptr<btTriangleMesh> triangles_;
    std::unique_ptr<btCollisionShape> unscaledMesh_;
    std::unique_ptr<btCollisionShape> shape_;
};

/// A shape at a pose in the world.
struct Placed {
    const Shape& shape;
    const btTransform& pose;
};

/// True when two shapes share any point. A mesh is a surface, with no inside.
bool overlap(Placed a, Placed b);

} // namespace thistlecap::bullet
