#pragma once

#include "soccer/core/turn_state.h"

namespace thistlecap::soccer {

enum class Outcome { YouWin, CpuWins, Player1Wins, Player2Wins, Draw };

/// The coins for beating the CPU.
inline constexpr int winnerPrize = 100;

/// How a match ended.
struct MatchResult {
    Outcome outcome;
    bool tournament = false; ///< It counted for the tournament, and so cannot be played again.

    /// Side 1 or 2; 0 for a draw.
    int winner() const;
};

/// More goals win.
Outcome outcomeOf(const TurnState& state);

/// Decides a match. Against the CPU it also pays a win, and stores a tournament's result.
MatchResult settleMatch(const TurnState& state);

} // namespace thistlecap::soccer
