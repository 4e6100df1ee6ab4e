#pragma once

#include "engine/scene/scene.h"

namespace thistlecap::match_pairs {

/// Builds the camera, the floor, the toy box with `pit` as its inside, and what keeps the toys on the board.
/// Returns the light in its middle.
Object& buildTable(Scene& scene, Rect pit);

/// Drops this many pairs into the box: one of two sets of toys, in one of three patterns.
void RandomMatchObject(Scene& scene, Rect pit, int pairs);

} // namespace thistlecap::match_pairs
