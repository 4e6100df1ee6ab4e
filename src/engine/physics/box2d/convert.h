#pragma once

#include "engine/physics/pose.h"

#include <box2d/b2_math.h>

namespace thistlecap::box2d {

inline b2Vec2 toBox2d(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 fromBox2d(b2Vec2 v) {
    return {v.x, v.y};
}

/// The frame of a point on an object, seen along z.
inline b2Transform toBox2d(const Pose& pose, Vec2 localPoint = Vec2(0)) {
    return {toBox2d(pose.point(Vec3(localPoint, 0))), b2Rot(radians(angleOf(pose.rotation * Vec3(1, 0, 0))))};
}

} // namespace thistlecap::box2d
