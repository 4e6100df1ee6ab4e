/*
 * Converts vectors and rotations between the engine's types and Bullet's, and builds Bullet
 * transforms.
 */
#pragma once

#include "engine/core/math.h"

#include <LinearMath/btTransform.h>

namespace thistlecap::bullet {

inline btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion toBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform toBullet(Vec3 position, Quat rotation) {
    return btTransform(toBullet(rotation), toBullet(position));
}
inline Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
// The engine's constructor takes w first, Bullet's takes it last.
inline Quat fromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

inline bool finite(const btVector3& v) {
    // One infinite or NaN component is enough to spoil the sum.
    return std::isfinite(v.length2());
}

inline const btVector3 zero{0, 0, 0};

} // namespace thistlecap::bullet
