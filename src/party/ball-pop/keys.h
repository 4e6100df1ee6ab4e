#pragma once

#include <array>

namespace thistlecap::ball_pop {

// Mini Golf keeps its own choices under these two keys as well.
inline constexpr const char* playersKey = "game3oyuncu";
inline constexpr const char* lengthKey = "game3atislimit"; ///< Seconds of play: 15, 30 or 45.

/// The scores of players 1 to 4.
inline constexpr std::array scoreKeys{"RedSkor", "Blueskor", "Yellowskor", "Greenskor"};

} // namespace thistlecap::ball_pop
