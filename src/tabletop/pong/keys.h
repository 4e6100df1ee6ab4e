#pragma once

#include <array>

// The stored keys of Pong. Every point is a fresh scene, so the running game lives here.
namespace thistlecap::pong {

inline constexpr const char* playersKey = "pongplayer"; ///< 1 against the CPU, 2 for two players.
inline constexpr std::array scoreKeys{"Player1ScorePong", "Player2ScorePong"};
inline constexpr const char* lastScorerKey = "hangisiSayialdi";
inline constexpr const char* pointsPlayedKey = "elsayisiPong";
/// Saved games hold these; they are only ever zeroed.
inline constexpr std::array historyKeys{"scorTtPong",  "scorTtPong1", "scorTtPong2", "scorTtPong3",
                                        "scorTtPong4", "scorTtPong5", "scorTtPong6"};

} // namespace thistlecap::pong
