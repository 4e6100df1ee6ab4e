#pragma once

namespace thistlecap::popit_race {

inline constexpr const char* playersKey = "PopitTwoGame";
inline constexpr const char* wonKey = "popitreverseWin"; ///< 1 once the race has been won.

} // namespace thistlecap::popit_race
