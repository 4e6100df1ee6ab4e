#pragma once

#include "engine/core/math.h"
#include "engine/physics/layers.h"

#include <limits>

namespace thistlecap {

/// The range of a ray that never ends.
inline constexpr float unlimited = std::numeric_limits<float>::infinity();

/// What holds for a whole simulation. Every scene starts with these defaults; its builder may change them.
template <class Vector>
struct PhysicsSettings {
    Vector gravity{Vec3(0, -9.81f, 0)};
    /// Bodies that meet more slowly than this do not bounce.
    float bounceThreshold = 1;
    LayerPairs layers;
};

} // namespace thistlecap
