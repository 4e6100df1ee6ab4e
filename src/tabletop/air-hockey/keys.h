#pragma once

// The stored keys of Air Hockey. All hold integers, but for the first.
namespace thistlecap::air_hockey {

inline constexpr const char* modeKey = "hockeykey"; ///< A float: 1 against the CPU, 2 for two players.
inline constexpr const char* experienceKey = "Player experience";
inline constexpr const char* levelKey = "Player level";
inline constexpr const char* cameraViewKey = "Game cameraView";
inline constexpr const char* scoreToWinKey = "Game scoreToWin";
inline constexpr const char* difficultyKey = "Game difficulty";

} // namespace thistlecap::air_hockey
