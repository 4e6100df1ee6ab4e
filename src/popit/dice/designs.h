#pragma once

#include "engine/core/math.h"

#include <vector>

namespace thistlecap::popit_dice {

inline constexpr int designCount = 5;
inline constexpr int bubblesPerBoard = 24;
/// The distance between neighbouring bubbles.
inline constexpr float bubblePitch = 88;

/// Where a bubble lies on its board.
struct Spot {
    Vec2 place;
    int row; ///< 0 to 4, from the top.
};

/// The bubbles of one design, row by row, about the board's centre.
std::vector<Spot> spotsOf(int design);

} // namespace thistlecap::popit_dice
