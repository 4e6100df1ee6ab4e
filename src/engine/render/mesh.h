#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace thistlecap {

/// A solid shape made of triangles. The builders centre it on the origin, round ones about the y axis.
///
/// A software renderer draws some 6000 triangles in a millisecond: keep `segments` low on small things.
struct Mesh {
    struct Vertex {
        Vec3 position{0};
        Vec3 normal{0, 1, 0};
        Vec2 uv{0}; ///< In a material's picture, from its top left.
        Color color = white;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices; ///< Three for each triangle, clockwise as seen from outside.

    /// A rectangle in the x-y plane, seen from both sides.
    static Mesh quad(Vec2 size);
    static Mesh box(Vec3 size);
    /// `steps` is the number of facets on each half of a rounded edge.
    static Mesh roundedBox(Vec3 size, float radius, int steps = 1);
    static Mesh sphere(float radius, int segments = 20);
    /// `bevel` rounds its two rims.
    static Mesh cylinder(float radius, float height, float bevel = 0, int segments = 24);
    /// `height` includes the round ends.
    static Mesh capsule(float radius, float height, int segments = 16);
    static Mesh torus(float radius, float tubeRadius, int segments = 24);
    /// Turns a profile of (radius, y) points, listed from bottom to top, about the y axis.
    /// Corners sharper than 50 degrees stay sharp.
    static Mesh lathe(const std::vector<Vec2>& profile, int segments = 20);
    /// An outline in the x-y plane, which may be concave, made `depth` thick along z.
    static Mesh extruded(const std::vector<Vec2>& outline, float depth, float bevel = 0);

    // Copies with one thing changed, which chain: Mesh::sphere(1).moved({0, 2, 0}).colored(red).
    [[nodiscard]] Mesh moved(Vec3 offset) const;
    [[nodiscard]] Mesh turned(Vec3 angles) const;
    [[nodiscard]] Mesh scaled(Vec3 factors) const;
    [[nodiscard]] Mesh transformed(const Mat4& matrix) const;
    [[nodiscard]] Mesh colored(Color color) const;

    /// Adds another mesh's triangles.
    Mesh& append(const Mesh& other);
    Bounds bounds() const;
};

/// A finished mesh, cheap to copy. Make it once for many models; equal ones are drawn in one call.
///
/// A large one has its triangles sorted into compact pieces, so that a model drawn again only in part
/// of the screen hands the driver only the pieces that lie there.
class SharedMesh {
public:
    /// A run of its indices, and the bounds of their vertices.
    struct Piece {
        Bounds bounds;
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
    };

    SharedMesh(Mesh mesh = {});

    const Mesh& operator*() const { return data_->mesh; }
    const Mesh* operator->() const { return &data_->mesh; }
    /// Equal for equal meshes.
    std::uint64_t key() const { return data_->key; }
    const Bounds& bounds() const { return data_->bounds; }
    /// One piece for a small mesh.
    const std::vector<Piece>& pieces() const { return data_->pieces; }
    /// A few outermost points, which outline its shadow.
    const std::vector<Vec3>& extremes() const;

private:
    struct Data {
        Mesh mesh;
        std::uint64_t key;
        Bounds bounds;
        std::vector<Piece> pieces;
        mutable std::vector<Vec3> extremes; // Found on first use.
    };
    std::shared_ptr<const Data> data_;
};

} // namespace thistlecap
