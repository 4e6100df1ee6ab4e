#pragma once

#include "engine/core/math.h"

#include <vector>

/// Star Launch: hop from planet to planet, and be the first to hold five stars.
namespace thistlecap::star_launch {

/// The stored player count.
inline constexpr const char* playersKey = "s1game";

inline constexpr int starsToWin = 5;
inline constexpr int levelCount = 6;

// A unit of the world is a hundred of the stage.
inline constexpr Vec2 fieldHalf{6.4f, 5};
inline constexpr float characterRadius = 0.36f;
inline constexpr float starRadius = 0.36f;
inline constexpr float homeRadius = 0.6f;
/// How far from the middle of its home a character waits.
inline constexpr float homeReach = 0.662f;

/// A planet that characters ride on.
struct Board {
    Vec2 place;
    float radius;
    float spin; ///< Degrees a second, anticlockwise.
};

/// What lies in the field. Each quarter mirrors the others, so that no home is better than another.
struct Level {
    std::vector<Board> boards;
    std::vector<Vec2> stars; ///< Those that are there from the start.
    std::vector<Vec2> spawnPoints;
    std::vector<Vec2> bonusPlaces; ///< The bonus star takes one of these.
};

/// Level 0 to 5.
Level level(int index);
/// The middle of a player's home, in the corner by their button.
Vec2 homeOf(int player);

} // namespace thistlecap::star_launch
