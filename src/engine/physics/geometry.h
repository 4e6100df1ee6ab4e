#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <vector>

namespace thistlecap {

/// One of an object's own axes.
enum class Axis { X, Y, Z };

/// Corners, and three indices into them for each triangle.
struct Triangles {
    std::vector<Vec3> points;
    std::vector<std::uint32_t> indices;
};

/// A collider's shape as a plain value, so that the simulation can tell when it has changed.
struct Geometry {
    enum class Kind { Box, Sphere, Capsule, Cylinder, Hull, Mesh };

    Kind kind = Kind::Box;
    /// Half the size along each axis; for hulls and meshes, the factor on their points.
    Vec3 half{0.0f};
    Axis axis = Axis::Y;
    const Triangles* triangles = nullptr;

    /// The shape under a scale: round shapes stay round, and no size reaches 0.
    Geometry scaled(Vec3 scale) const;

    bool operator==(const Geometry&) const = default;
};

} // namespace thistlecap
