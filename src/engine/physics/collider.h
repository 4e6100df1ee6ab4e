#pragma once

#include "engine/physics/collider_base.h"
#include "engine/physics/geometry.h"

namespace thistlecap {

class Body;
struct Mesh;

/// A 3D shape that bodies bump into and rays hit. Sizes are in its object's units, and follow its scale:
/// `wall.add<BoxCollider>(Vec3(30, 1, 2)).madeOf({.bounce = 0.8f, .friction = 0})`.
/// Give solid colliders some depth even in a flat game; triggers and ray targets need none.
class Collider : public ColliderBase {
public:
    Vec3 centre{0};

    // The setters chain.
    Collider& asTrigger();
    Collider& madeOf(const Surface& newSurface);
    Collider& centredAt(Vec3 place);

    /// The body that it belongs to, or null.
    Body* body() const;
    /// The box round it in the world.
    Bounds bounds() const;
    /// Its shape before scaling.
    virtual Geometry geometry() const = 0;

private:
    void join() final;
    void leave() final;
};

/// A box.
class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1)) : size(size) {}
    Geometry geometry() const override;

    Vec3 size;
};

/// A ball; under an uneven scale, the largest factor counts.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f) : radius(radius) {}
    Geometry geometry() const override;

    float radius;
};

/// A cylinder; along z, a disc that faces the camera.
class CylinderCollider : public Collider {
public:
    CylinderCollider(float radius, float height, Axis axis = Axis::Y)
        : radius(radius), height(height), axis(axis) {}
    Geometry geometry() const override;

    float radius;
    float height;
    Axis axis;
};

/// A cylinder with round ends, which count in its height.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(float radius, float height, Axis axis = Axis::Y)
        : radius(radius), height(height), axis(axis) {}
    Geometry geometry() const override;

    float radius;
    float height;
    Axis axis;
};

/// The shape of a mesh. The other colliders are faster and truer, where they fit.
class MeshCollider : public Collider {
public:
    enum class Fit {
        Hull,     ///< A solid wrapped round the points, without their hollows: for what moves.
        Triangles ///< The surface itself, from both sides: for bowls and other scenery.
    };

    explicit MeshCollider(const Mesh& mesh, Fit fit = Fit::Hull);
    explicit MeshCollider(Triangles triangles, Fit fit = Fit::Hull);
    Geometry geometry() const override;

private:
    Triangles triangles_;
    Fit fit_;
};

} // namespace thistlecap
