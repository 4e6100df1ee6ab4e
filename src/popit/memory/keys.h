#pragma once

namespace thistlecap::memory_cards {

inline constexpr const char* playersKey = "matchplayer";
inline constexpr const char* shineKey = "uishineaktif"; ///< 1 once a lone player has won.

} // namespace thistlecap::memory_cards
