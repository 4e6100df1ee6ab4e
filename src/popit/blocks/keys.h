#pragma once

namespace thistlecap::popit_blocks {

inline constexpr const char* playersKey = "popitGame3PlayerCount";
inline constexpr const char* decidedKey = "WinTimePopGame3";   ///< 1 once an area has been cleared.
inline constexpr const char* lastAreaKey = "randompopitAreas"; ///< The area of the last game for one player.
inline constexpr const char* lastGroupKey = "Gam3Baslik"; ///< The number of the newest group of red cubes.

} // namespace thistlecap::popit_blocks
