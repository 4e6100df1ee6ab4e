/*
 * Prepares closed outlines for drawing, by cleaning them up, widening them and cutting them into
 * triangles. What tidied returns is the input that mitre and triangulate count on: anticlockwise,
 * with no two neighbours in one place.
 */
#include "engine/render/backend/outline.h"

#include <numeric>

namespace thistlecap::outline {
namespace {

// A straight corner passes too, so points along an edge are used up as flat triangles. Points in
// the same place as a corner do not block, which also leaves out the three corners themselves.
bool isEar(std::span<const Vec2> points, const std::vector<std::uint32_t>& left, Vec2 a, Vec2 b, Vec2 c) {
    const auto intrudes = [&](std::uint32_t index) {
        const Vec2 p = points[index];
        const bool within = cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
        return within && p != a && p != b && p != c;
    };
    return cross(b - a, c - b) >= 0 && std::none_of(left.begin(), left.end(), intrudes);
}

} // namespace

// Sums a fan of triangles about the first point; fewer than three points give 0.
float signedArea(std::span<const Vec2> points) {
    float twice = 0;
    for (std::size_t i = 2; i < points.size(); ++i)
        twice += cross(points[i - 1] - points[0], points[i] - points[0]);
    return twice / 2;
}

std::vector<Vec2> tidied(std::span<const Vec2> points) {
    // The same unit serves mitre, so an edge that survives here has a direction there.
    const auto coincide = [](Vec2 a, Vec2 b) { return unit(a - b) == Vec2(0); };
    std::vector<Vec2> tidy(points.begin(), points.end());
    tidy.erase(std::unique(tidy.begin(), tidy.end(), coincide), tidy.end());
    if (tidy.size() > 1 && coincide(tidy.front(), tidy.back()))
        tidy.pop_back();
    if (signedArea(tidy) < 0)
        std::reverse(tidy.begin(), tidy.end());
    return tidy;
}

Vec2 mitre(std::span<const Vec2> tidy, std::size_t corner) {
    constexpr float leastOpening = 0.25f;
    const Vec2 in = unit(tidy[corner] - tidy[(corner + tidy.size() - 1) % tidy.size()]);
    const Vec2 out = unit(tidy[(corner + 1) % tidy.size()] - tidy[corner]);
    // A square's corner with in (1, 0) and out (0, 1) gives (1, -1). The floor avoids a division
    // by zero where the outline doubles back, and keeps the step below about 2.83.
    return -leftOf(in + out) / std::max(1 + dot(in, out), leastOpening);
}

std::vector<std::uint32_t> triangulate(std::span<const Vec2> tidy) {
    std::vector<std::uint32_t> left(tidy.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::uint32_t> triangles;
    triangles.reserve(3 * tidy.size());
    // A full round without a cut makes misses exceed the points left, which forces one. So n
    // points give n - 2 triangles, and fewer than three give none.
    for (std::size_t at = 0, misses = 0; left.size() >= 3; at = (at + 1) % left.size()) {
        const std::uint32_t before = left[(at + left.size() - 1) % left.size()];
        const std::uint32_t after = left[(at + 1) % left.size()];
        // An outline that crosses itself may have no ear; cutting anyway still ends the loop.
        if (++misses > left.size() || isEar(tidy, left, tidy[before], tidy[left[at]], tidy[after])) {
            triangles.insert(triangles.end(), {before, left[at], after});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        }
    }
    return triangles;
}

} // namespace thistlecap::outline
