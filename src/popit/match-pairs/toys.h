#pragma once

#include "engine/render/mesh.h"

namespace thistlecap::match_pairs {

inline constexpr int toyCount = 24;

/// One of the toys, from 0: about a unit across, upright, with its best side towards -z.
Mesh toyMesh(int kind);

} // namespace thistlecap::match_pairs
