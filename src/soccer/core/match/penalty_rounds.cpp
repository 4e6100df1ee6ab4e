/*
 * Round and kicker follow from the recorded kicks, so a kick is recorded before the goals are
 * switched.
 */
#include "soccer/core/match/penalty_rounds.h"

namespace thistlecap::soccer {

void PenaltyController::updateResultArray(int side, bool scored) {
    constexpr float lastLightShows = 0.2f;

    results_.at(side - 1).push_back(scored);
    openGoal();
    // After the tenth kick the round reads 11, which exceeds 2 * 5.
    if (penaltyRound() > 2 * kicksEach)
        after(lastLightShows, [this] { manager_->manageGameFinishState(); });
}

void PenaltyController::openGoal() {
    opponentGoalTrigger->setEnabled(kicker() == 1);
    playerGoalTrigger->setEnabled(kicker() == 2);
}

} // namespace thistlecap::soccer
