#include "engine/render/mesh.h"

#include <glm/ext/matrix_float3x3.hpp>

#include <string_view>

namespace thistlecap {
namespace {

template <class Element>
std::uint64_t hashOf(const std::vector<Element>& list) {
    return std::hash<std::string_view>()(
        {reinterpret_cast<const char*>(list.data()), list.size() * sizeof(Element)});
}

/// The vertices that reach farthest in directions spread evenly over a sphere.
std::vector<Vec3> extremesOf(const Mesh& mesh, const Bounds& bounds) {
    constexpr int directions = 96;
    constexpr float goldenAngle = 137.508f;
    std::vector<Vec3> found;
    for (int i = 0; i < directions && !mesh.vertices.empty(); ++i) {
        const float height = 1 - (2.f * static_cast<float>(i) + 1) / directions;
        const Vec2 round = direction(goldenAngle * static_cast<float>(i)) * std::sqrt(1 - height * height);
        // Measured against its bounds, or a flat mesh would answer most directions with the same points.
        const Vec3 way = Vec3(round.x, height, round.y) / glm::max(bounds.size(), 1e-6f);
        const auto nearer = [way](const Mesh::Vertex& a, const Mesh::Vertex& b) {
            return dot(a.position, way) < dot(b.position, way);
        };
        const Vec3 farthest = std::max_element(mesh.vertices.begin(), mesh.vertices.end(), nearer)->position;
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
    const glm::mat3 forNormals = glm::mat3(cross(y, z), cross(z, x), cross(x, y)) * (mirrors ? -1.f : 1.f);

    Mesh copy = *this;
    for (Vertex& vertex : copy.vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        if (const Vec3 normal = forNormals * vertex.normal; length(normal) > 0)
            vertex.normal = normal / length(normal);
    }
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
        box = {glm::min(box.min, vertex.position), glm::max(box.max, vertex.position)};
    return box;
}

SharedMesh::SharedMesh(Mesh mesh) {
    const std::uint64_t key = hashOf(mesh.vertices) * 31 + hashOf(mesh.indices);
    const Bounds bounds = mesh.bounds();
    data_ = std::make_shared<const Data>(Data{std::move(mesh), key, bounds});
}

const std::vector<Vec3>& SharedMesh::extremes() const {
    if (data_->extremes.empty())
        data_->extremes = extremesOf(data_->mesh, data_->bounds);
    return data_->extremes;
}

} // namespace thistlecap
