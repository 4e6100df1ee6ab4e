/*
 * Keeps one turn state per manager, made on first use, and applies the rules for playing and
 * counting flicks.
 */
#include "soccer/core/turn_state.h"

#include "engine/core/shared.h"

#include <map>

namespace thistlecap::soccer {

bool TurnState::mayPlay(int number) const {
    // Before the first turn, number 0 would otherwise match.
    return whosTurn != 0 && whosTurn == number && !goalHappened && !gameIsFinished;
}

void TurnState::countFlick(int owner, float power) {
    if (againstCpu())
        player.countFlick(power);
    else if (owner == 1 || owner == 2)
        tallyOf(owner).countFlick(power);
}

TurnState& turnState(Manager manager) {
    return shared<std::map<Manager, TurnState>>()[manager];
}

} // namespace thistlecap::soccer
