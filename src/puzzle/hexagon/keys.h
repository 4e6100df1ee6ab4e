#pragma once

namespace thistlecap::hexagon {

inline constexpr const char* modeKey =
    "gameType"; ///< 1 is against the computer; anything else is two players.
inline constexpr const char* muteKey = "MusicOff";          ///< Not 0 silences everything.
inline constexpr const char* boardLockKey = "HexagonTouch"; ///< Not 0 makes the cells ignore taps.

} // namespace thistlecap::hexagon
