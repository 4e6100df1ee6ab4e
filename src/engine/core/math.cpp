/*
 * Builds and takes apart rotations as unit quaternions, with angles in degrees at the interface
 * and radians inside. The Euler functions share one order, y * x * z, and eulerAngles() relies on
 * the matrix which that order gives.
 */
#include "engine/core/math.h"

#include <glm/gtc/quaternion.hpp>

namespace thistlecap {

Vec2 rotated(Vec2 vector, float angle) {
    const Vec2 turn = direction(angle);
    return {vector.x * turn.x - vector.y * turn.y, vector.x * turn.y + vector.y * turn.x};
}

Quat aroundAxis(Vec3 axis, float angle) {
    return glm::angleAxis(radians(angle), unit(axis));
}

Quat euler(Vec3 angles) {
    return aroundAxis({0, 1, 0}, angles.y) * aroundAxis({1, 0, 0}, angles.x) *
           aroundAxis({0, 0, 1}, angles.z);
}

Vec3 eulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // In this order m[2][1], which is column 2, row 1, equals -sin x. Rounding can push it just
    // past 1, where asin would give NaN.
    const float sinX = std::clamp(-m[2][1], -1.f, 1.f);
    Vec3 angles{std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])};
    // Looking straight up or down, y and z turn about the same axis: give all of it to y.
    if (std::abs(sinX) > 0.999999f)
        angles = {std::copysign(pi / 2, sinX), std::atan2(-m[0][2], m[0][0]), 0};
    for (int axis = 0; axis < 3; ++axis) {
        const float angle = degrees(angles[axis]);
        // -90 becomes 270, while a tiny negative such as -0.0005 becomes 0 instead of almost 360.
        angles[axis] = angle < -1e-3f ? angle + 360 : std::max(angle, 0.f);
    }
    return angles;
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = unit(forward);
    if (z == Vec3(0))
        return noRotation;
    Vec3 x = unit(cross(up, z));
    // `forward` is parallel to `up`, so another axis stands in, chosen so that it can't be
    // parallel too.
    if (x == Vec3(0))
        x = unit(cross(std::abs(z.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(0, 1, 0), z));
    return glm::quat_cast(glm::mat3(x, cross(z, x), z));
}

Quat blend(Quat from, Quat to, float amount) {
    return glm::normalize(glm::slerp(from, to, clamp01(amount)));
}

Quat inverted(Quat rotation) {
    // The conjugate is the inverse for rotations of length 1 only.
    return glm::conjugate(rotation);
}

Mat4 poseMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    // Scaling the columns of the rotation makes the scale act along the object's own axes, before
    // it turns.
    return {Vec4(turn[0] * scale.x, 0), Vec4(turn[1] * scale.y, 0), Vec4(turn[2] * scale.z, 0),
            Vec4(position, 1)};
}

Vec3 Ray::onPlane(Vec3 point, Vec3 normal) const {
    const float slope = dot(direction, normal);
    return std::abs(slope) < 1e-6f ? origin : at(dot(point - origin, normal) / slope);
}

} // namespace thistlecap
