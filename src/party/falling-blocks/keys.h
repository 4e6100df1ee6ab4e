#pragma once

#include <array>

namespace thistlecap::falling_blocks {

inline constexpr const char* playersKey = "FallBlockPerson";
inline constexpr const char* winnerKey = "FallWinner"; ///< 1 to 4, or `drawCode`. Never cleared.
inline constexpr int drawCode = 5;

// What the pieces of one game tell each other. Each is 0 when a game starts.

inline constexpr const char* resultPendingKey = "FallBlockWinTimes";
inline constexpr const char* soloLostKey = "ekstragameover";
inline constexpr const char* landedKey = "wintimeFallBlock"; ///< A ball has touched the bottom.
inline constexpr const char* ballsOutKey = "DeathFallBlock";
inline constexpr const char* quietBlocksKey = "blocksound";
/// For players 1 to 4: their blocks blast by themselves.
inline constexpr std::array crumbleKeys{"FallBlockDieRed", "FallBlockDieBlue", "FallBlockDieYellow",
                                        "FallBlockDieGreen"};

} // namespace thistlecap::falling_blocks
