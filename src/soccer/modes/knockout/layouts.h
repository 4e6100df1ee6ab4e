#pragma once

#include "engine/core/math.h"

#include <vector>

namespace thistlecap::soccer {

inline constexpr int piecesToKnockOut = 10; ///< With one or two players.
inline constexpr int piecesAmongMany = 6;   ///< Each, with three or four.

/// The ice floe and what stands on it. It is the same from every seat.
struct KnockoutLayout {
    std::vector<Vec2> corners;             ///< Anticlockwise.
    std::vector<std::vector<Vec2>> pieces; ///< By player. With one player, the targets are player 2's.
};

KnockoutLayout knockoutLayout(int players);

} // namespace thistlecap::soccer
