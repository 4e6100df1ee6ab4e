#pragma once

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

// Axes: x right, y up, z away from a camera at rest. Angles are in degrees.
namespace thistlecap {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
using Quat = glm::quat;

using glm::cross;
using glm::distance;
using glm::dot;
using glm::length;
using glm::mix;

inline constexpr float pi = 3.14159265358979f;
inline constexpr Quat noRotation{1, 0, 0, 0};

constexpr float radians(float angle) {
    return angle * (pi / 180);
}
constexpr float degrees(float angle) {
    return angle * (180 / pi);
}
constexpr float clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// Eases a progress value in and out: 3c² − 2c³ of the value clamped to 0..1.
constexpr float smoothStep(float progress) {
    const float c = clamp01(progress);
    return c * c * (3 - 2 * c);
}

/// How far `value` lies on the way from `from` to `to`, clamped to 0..1.
constexpr float progressBetween(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

/// `value` wrapped into 0..size - 1, also from below.
constexpr int wrap(int value, int size) {
    return (value % size + size) % size;
}

/// The vector at length 1, or zero if it has no direction.
template <class Vector>
Vector unit(Vector vector) {
    const float size = length(vector);
    return size > 1e-5f ? vector / size : Vector(0);
}

/// The vector, shortened to `limit` if it is longer.
template <class Vector>
Vector clampLength(Vector vector, float limit) {
    return length(vector) > limit ? unit(vector) * limit : vector;
}

/// Moves towards `target` by at most `step`.
template <class Value>
Value moveTowards(Value from, Value target, float step) {
    return distance(from, target) <= step ? target : from + (target - from) * (step / distance(from, target));
}

/// The unit vector at an angle, anticlockwise from +x.
inline Vec2 direction(float angle) {
    return {std::cos(radians(angle)), std::sin(radians(angle))};
}
/// The angle of a vector, anticlockwise from +x, in -180..180.
inline float angleOf(Vec2 vector) {
    return degrees(std::atan2(vector.y, vector.x));
}
/// The vector turned anticlockwise.
Vec2 rotated(Vec2 vector, float angle);

/// The rotation that applies z, then x, then y.
Quat euler(Vec3 angles);
inline Quat euler(float x, float y, float z) {
    return euler({x, y, z});
}
/// The angles of a rotation, each in 0..360.
Vec3 eulerAngles(Quat rotation);
Quat aroundAxis(Vec3 axis, float angle);
/// The rotation that points +z along `forward`.
Quat lookRotation(Vec3 forward, Vec3 up = {0, 1, 0});
/// The shortest way between two rotations; `amount` is clamped to 0..1.
Quat blend(Quat from, Quat to, float amount);
Quat inverted(Quat rotation);
/// Scales, then rotates, then moves.
Mat4 poseMatrix(Vec3 position, Quat rotation, Vec3 scale);

/// An upright rectangle.
struct Rect {
    Vec2 centre{0};
    Vec2 size{0};

    Vec2 min() const { return centre - size / 2.f; }
    Vec2 max() const { return centre + size / 2.f; }
    Rect grown(float margin) const { return {centre, size + 2 * margin}; }
    Rect moved(Vec2 offset) const { return {centre + offset, size}; }
    bool contains(Vec2 point) const {
        return std::abs(point.x - centre.x) <= size.x / 2 && std::abs(point.y - centre.y) <= size.y / 2;
    }
};

/// An upright box.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 centre() const { return (min + max) / 2.f; }
    Vec3 size() const { return max - min; }
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Vec3 at(float range) const { return origin + direction * range; }
    /// Where the ray's line meets a plane; its origin if it runs parallel to the plane.
    Vec3 onPlane(Vec3 point, Vec3 normal) const;
};

} // namespace thistlecap
