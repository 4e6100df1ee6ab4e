#pragma once

#include <algorithm>

namespace thistlecap::ball_pop {

inline constexpr int bombCost = 3;

/// The points that one player needs in a game of this many seconds.
constexpr int targetFor(int seconds) {
    return seconds == 15 ? 10 : seconds == 45 ? 50 : 25;
}

constexpr int scoreAfterPop(int score, bool bomb) {
    return bomb ? std::max(score - bombCost, 0) : score + 1;
}

} // namespace thistlecap::ball_pop
