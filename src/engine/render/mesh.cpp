/*
 * Makes changed copies of meshes and freezes finished ones for sharing. Mesh's methods work on
 * plain vertex and index lists; SharedMesh then takes a mesh over, derives its key and bounds, and
 * lets PieceCutter reorder its triangles into compact runs. All copies of a SharedMesh point to
 * the same data. The outermost points are added to that data when first asked for.
 */
#include "engine/render/mesh.h"

#include <glm/ext/matrix_float3x3.hpp>

#include <algorithm>
#include <numeric>
#include <string_view>

namespace thistlecap {
namespace {

// Hashes the raw bytes, so the order of the elements counts, and an element must have no padding,
// whose bytes could differ between equal values.
template <class Element>
std::uint64_t hashOf(const std::vector<Element>& list) {
    return std::hash<std::string_view>()(
        {reinterpret_cast<const char*>(list.data()), list.size() * sizeof(Element)});
}

void grow(Bounds& box, Vec3 point) {
    box = {glm::min(box.min, point), glm::max(box.max, point)};
}

/// Splits the triangles at the middle of their longest spread until each piece is small, and puts the
/// indices in the order of the pieces. Neighbouring pieces stay neighbours in that order.
class PieceCutter {
public:
    // Only triangle numbers get sorted. The centres stay listed by original number, and the mesh
    // keeps its old indices until `cut` has finished.
    explicit PieceCutter(Mesh& mesh) : mesh_(mesh) {
        triangles_.resize(mesh.indices.size() / 3);
        std::iota(triangles_.begin(), triangles_.end(), 0u);
        for (const std::uint32_t triangle : triangles_) {
            Vec3 sum(0);
            for (int corner = 0; corner < 3; ++corner)
                sum += mesh_.vertices[mesh_.indices[3 * triangle + corner]].position;
            centres_.push_back(sum / 3.f);
        }
    }

    std::vector<SharedMesh::Piece> cut() {
        std::vector<SharedMesh::Piece> pieces;
        if (triangles_.empty())
            return pieces;
        cut(0, triangles_.size(), pieces);
        // The pieces already count in the new order, so their index ranges hold only once this
        // list has replaced the old one.
        std::vector<std::uint32_t> indices;
        indices.reserve(mesh_.indices.size());
        for (const std::uint32_t triangle : triangles_)
            for (int corner = 0; corner < 3; ++corner)
                indices.push_back(mesh_.indices[3 * triangle + corner]);
        mesh_.indices = std::move(indices);
        return pieces;
    }

private:
    static constexpr std::size_t mostTriangles = 128;

    // Halves the range [first, end) by count, so it ends even if all centres coincide. 300
    // triangles become two runs of 150, then four pieces of 75.
    void cut(std::size_t first, std::size_t end, std::vector<SharedMesh::Piece>& pieces) {
        if (end - first <= mostTriangles) {
            pieces.push_back({boundsOf(first, end), static_cast<std::uint32_t>(3 * first),
                              static_cast<std::uint32_t>(3 * (end - first))});
            return;
        }
        Bounds spread{centres_[triangles_[first]], centres_[triangles_[first]]};
        for (std::size_t i = first; i < end; ++i)
            grow(spread, centres_[triangles_[i]]);
        const Vec3 size = spread.size();
        const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
        const std::size_t middle = first + (end - first) / 2;
        const auto at = [this](std::size_t i) { return triangles_.begin() + static_cast<std::ptrdiff_t>(i); };
        // Only needs the smaller centres before the middle and the larger ones after it, which is
        // cheaper than a full sort.
        std::nth_element(at(first), at(middle), at(end), [&](std::uint32_t a, std::uint32_t b) {
            return centres_[a][axis] < centres_[b][axis];
        });
        cut(first, middle, pieces);
        cut(middle, end, pieces);
    }

    // The range must not be empty, as its first corner starts the box. `cut` sees to that: it
    // returns early for a mesh without triangles, and halves only ranges above the limit.
    Bounds boundsOf(std::size_t first, std::size_t end) const {
        const Vec3 start = mesh_.vertices[mesh_.indices[3 * triangles_[first]]].position;
        Bounds box{start, start};
        for (std::size_t i = first; i < end; ++i)
            for (int corner = 0; corner < 3; ++corner)
                grow(box, mesh_.vertices[mesh_.indices[3 * triangles_[i] + corner]].position);
        return box;
    }

    Mesh& mesh_;
    std::vector<std::uint32_t> triangles_;
    std::vector<Vec3> centres_;
};

/// The vertices that reach farthest in directions spread evenly over a sphere.
std::vector<Vec3> extremesOf(const Mesh& mesh, const Bounds& bounds) {
    constexpr int directions = 96;
    constexpr float goldenAngle = 137.508f;
    std::vector<Vec3> found;
    // An empty mesh skips the loop, since there would be no farthest vertex to read.
    for (int i = 0; i < directions && !mesh.vertices.empty(); ++i) {
        // Even steps in height cut a sphere into bands of equal area. They run from 1 - 1/96 down
        // to -1 + 1/96, so neither pole is hit exactly.
        const float height = 1 - (2.f * static_cast<float>(i) + 1) / directions;
        const Vec2 round = direction(goldenAngle * static_cast<float>(i)) * std::sqrt(1 - height * height);
        // Measured against its bounds, or a flat mesh would answer most directions with the same points.
        const Vec3 way = Vec3(round.x, height, round.y) / glm::max(bounds.size(), 1e-6f);
        const auto nearer = [way](const Mesh::Vertex& a, const Mesh::Vertex& b) {
            return dot(a.position, way) < dot(b.position, way);
        };
        const Vec3 farthest = std::max_element(mesh.vertices.begin(), mesh.vertices.end(), nearer)->position;
        // Many directions find the same vertex: a plain box yields at most its 8 corners.
        if (std::find(found.begin(), found.end(), farthest) == found.end())
            found.push_back(farthest);
    }
    return found;
}

} // namespace

Mesh Mesh::moved(Vec3 offset) const {
    return transformed(poseMatrix(offset, noRotation, Vec3(1)));
}

Mesh Mesh::turned(Vec3 angles) const {
    return transformed(poseMatrix(Vec3(0), euler(angles), Vec3(1)));
}

Mesh Mesh::scaled(Vec3 factors) const {
    return transformed(poseMatrix(Vec3(0), noRotation, factors));
}

Mesh Mesh::transformed(const Mat4& matrix) const {
    const Vec3 x = matrix[0];
    const Vec3 y = matrix[1];
    const Vec3 z = matrix[2];
    const bool mirrors = dot(cross(x, y), z) < 0;
    // Cross products of the axes keep normals upright on their surface under uneven scaling, where
    // the matrix itself would tilt them. Doubling x turns a normal along (1, 1, 0) towards (1, 2,
    // 0). They need no inverse, so a factor of 0 does not divide by zero. Mirroring flips their
    // sign, which the factor undoes.
    const glm::mat3 forNormals = glm::mat3(cross(y, z), cross(z, x), cross(x, y)) * (mirrors ? -1.f : 1.f);

    Mesh copy = *this;
    for (Vertex& vertex : copy.vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        // A normal that collapses to zero cannot be normalized, so the old one stays.
        if (const Vec3 normal = forNormals * vertex.normal; length(normal) > 0)
            vertex.normal = normal / length(normal);
    }
    // Mirroring turns clockwise triangles anticlockwise. Reversing the whole list turns each one
    // back, and also reverses their order: 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
    if (mirrors)
        std::reverse(copy.indices.begin(), copy.indices.end());
    return copy;
}

Mesh Mesh::colored(Color color) const {
    Mesh copy = *this;
    for (Vertex& vertex : copy.vertices)
        vertex.color = color;
    return copy;
}

Mesh& Mesh::append(const Mesh& other) {
    // By index, because `other` may be this mesh.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // The count is read once, before the list grows; otherwise appending a mesh to itself would
    // never end. With 3 vertices, its indices 0 1 2 gain 3 4 5.
    for (std::size_t i = 0, count = other.indices.size(); i < count; ++i)
        indices.push_back(base + other.indices[i]);
    for (std::size_t i = 0, count = other.vertices.size(); i < count; ++i)
        vertices.push_back(other.vertices[i]);
    return *this;
}

Bounds Mesh::bounds() const {
    if (vertices.empty())
        return {};
    Bounds box{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices)
        grow(box, vertex.position);
    return box;
}

SharedMesh::SharedMesh(Mesh mesh) {
    // Taken before the cutter changes the order of the indices, so the key describes the mesh as
    // it was handed in.
    const std::uint64_t key = hashOf(mesh.vertices) * 31 + hashOf(mesh.indices);
    const Bounds bounds = mesh.bounds();
    // Must come before the mesh is moved into the data, because it rewrites the mesh's indices in
    // place.
    std::vector<Piece> pieces = PieceCutter(mesh).cut();
    data_ = std::make_shared<const Data>(Data{std::move(mesh), key, bounds, std::move(pieces)});
}

const std::vector<Vec3>& SharedMesh::extremes() const {
    // Fills the list in the shared data, so one search serves all copies. For an empty mesh the
    // list stays empty.
    if (data_->extremes.empty())
        data_->extremes = extremesOf(data_->mesh, data_->bounds);
    return data_->extremes;
}

} // namespace thistlecap
