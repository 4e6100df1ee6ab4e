#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <span>
#include <vector>

/// The geometry of closed outlines in a plane.
namespace thistlecap::outline {

inline float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline Vec2 leftOf(Vec2 way) {
    return {-way.y, way.x};
}

/// Above 0 for an outline that runs anticlockwise.
float signedArea(std::span<const Vec2> points);
/// The outline running anticlockwise, with no point repeated.
std::vector<Vec2> tidied(std::span<const Vec2> points);
/// The step at a corner that moves both of its edges outwards by 1; shortened at very sharp corners.
Vec2 mitre(std::span<const Vec2> tidy, std::size_t corner);
/// Three indices for each triangle, anticlockwise.
std::vector<std::uint32_t> triangulate(std::span<const Vec2> tidy);

} // namespace thistlecap::outline
