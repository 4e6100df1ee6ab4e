/*
 * Applies a scale to a shape's plain value according to its kind, keeping each half size at 0.001
 * or more in magnitude.
 */
#include "engine/physics/geometry.h"

#include <algorithm>
#include <cmath>

namespace thistlecap {

namespace {

constexpr float smallestHalf = 0.001f;

} // namespace

Geometry Geometry::scaled(Vec3 scale) const {
    Geometry result = *this;
    const Vec3 size = glm::max(glm::abs(half * scale), Vec3(smallestHalf));
    const int along = static_cast<int>(axis);
    // The larger size across the axis wins: a Y cylinder of half (0.5, 1, 0.5) under (2, 1, 3)
    // becomes (1.5, 1, 1.5).
    const float radius = std::max(size[(along + 1) % 3], size[(along + 2) % 3]);
    switch (kind) {
    case Kind::Box:
        result.half = size;
        break;
    case Kind::Sphere:
        result.half = Vec3(std::max(radius, size[along]));
        break;
    case Kind::Capsule:
    case Kind::Cylinder:
        result.half = Vec3(radius);
        result.half[along] = kind == Kind::Capsule ? std::max(radius, size[along]) : size[along];
        break;
    case Kind::Hull:
    case Kind::Mesh:
        // The sign of the scale is put back, so that a negative one mirrors the points.
        for (int i = 0; i < 3; ++i)
            result.half[i] = std::copysign(size[i], scale[i]);
        break;
    }
    return result;
}

} // namespace thistlecap
