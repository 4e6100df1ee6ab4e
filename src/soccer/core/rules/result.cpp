/*
 * Turns the final goals into an outcome, then pays and records it in the store. `settleMatch` is
 * to be called once a match, as each call adds another win and another prize.
 */
#include "soccer/core/rules/result.h"

#include "engine/store/store.h"
#include "soccer/core/keys.h"
#include "soccer/core/menus/bracket.h"

namespace thistlecap::soccer {

int MatchResult::winner() const {
    if (outcome == Outcome::Draw)
        return 0;
    return outcome == Outcome::YouWin || outcome == Outcome::Player1Wins ? 1 : 2;
}

Outcome outcomeOf(const TurnState& state) {
    if (state.player.goals == state.opponent.goals)
        return Outcome::Draw;
    if (state.player.goals > state.opponent.goals)
        return state.againstCpu() ? Outcome::YouWin : Outcome::Player1Wins;
    return state.againstCpu() ? Outcome::CpuWins : Outcome::Player2Wins;
}

MatchResult settleMatch(const TurnState& state) {
    // The stored tournament flag counts only against the CPU, so a match between people leaves the
    // bracket alone.
    const MatchResult result{outcomeOf(state), state.againstCpu() && store().getInt(keys::isTournament) == 1};
    const bool won = result.outcome == Outcome::YouWin;
    if (won) {
        store().add(keys::playerWins, 1);
        store().add(keys::playerMoney, winnerPrize);
    }
    // A draw is recorded as not won.
    if (result.tournament)
        bracket::recordResult(won);
    return result;
}

} // namespace thistlecap::soccer
