// The board's shape. Its top lies at y = 0, and player 1 sits at negative z.
#pragma once

#include "engine/render/mesh.h"

namespace thistlecap::mancala {

inline constexpr float bowlRadius = 0.88f;

/// From the board's centre to its edges, in x and z.
inline constexpr Vec2 boardReach{8.6f, 3.85f};
inline constexpr float boardThickness = 0.95f;

/// The centre of a slot's mouth.
Vec3 slotPlace(int slot);

/// A bowl is a circle drawn out along z, by this much to either side.
float bowlStretch(int slot);

/// The whole board, as it is seen.
Mesh boardMesh();

/// One bowl about its own centre, as stones feel it: with high walls, so that none can spill.
Mesh bowlHull(int slot);

} // namespace thistlecap::mancala
