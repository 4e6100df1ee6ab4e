#pragma once

#include "engine/core/math.h"
#include "engine/physics/layers.h"

// The measures of the board, whose centre is the world's origin.
namespace thistlecap::carrom {

inline constexpr float viewHalfHeight = 5;
inline constexpr float boardHalf = 4.3f;
inline constexpr float pocketOffset = 3.86f; ///< Along each axis.
inline constexpr float pocketRadius = 0.42f;
inline constexpr float pieceRadius = 0.26f;
inline constexpr float strikerRadius = 0.33f;
inline constexpr float baselineOffset = 3.15f;
inline constexpr float baselineReach = 2.45f; ///< How far the striker may slide either way.

inline constexpr const char* boardTag = "Board";
inline constexpr int strikerLayer = 8;
/// What looks for room on the board must not find the striker itself.
inline constexpr Layers allButStriker = Layers::except({strikerLayer});

/// The sign of x on the side of player 1 or 2.
constexpr float sideOf(int player) {
    return player == 1 ? -1 : 1;
}

} // namespace thistlecap::carrom
