#pragma once

#include "soccer/core/match_set.h"

namespace thistlecap::soccer {

/// The match that is to be played, as the scene and the stored choices settle it.
struct Fixture {
    int gameMode = 0; ///< 0 against the CPU, 1 between people.
    bool isPenaltyKick = false;
    float gameTimer = 0; ///< Its length in seconds.
    int players = 2;     ///< The sides that take turns: 1 to 4 in Finger Knockout.

    bool mainMatch = false; ///< Table Soccer's "Game-kx", where people play in random formations.
    bool knockout = false;  ///< Finger Knockout, which has a referee of its own to end it.

    bool solo() const { return players == 1; }
};

Fixture readFixture(const MatchSet& set, std::string_view sceneName);

} // namespace thistlecap::soccer
