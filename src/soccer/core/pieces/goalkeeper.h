#pragma once

#include "soccer/core/match/penalty_rounds.h"

namespace thistlecap::soccer {

/// Makes a disc keep goal while the other side takes a penalty. Player 1's is dragged up and down;
/// player 2's and the CPU's sweep the goal by themselves.
class GoalKeeperController : public Component {
public:
    GoalKeeperController(GlobalGameManager& manager, PenaltyController& penalties)
        : manager_(manager), penalties_(penalties) {}

    Ref<Object> penaltyHelperArrow; ///< Shows player 1 what to do, until the first drag.

private:
    void onFrame() override;
    bool onDuty() const;
    void manualGoalkeeper();
    Routine moveGoalkeeper();

    Ref<GlobalGameManager> manager_;
    Ref<PenaltyController> penalties_;
    RoutineHandle sweep_;
    bool grabbed_ = false; // Once grabbed, it follows any touch for the rest of the kick.
    bool everGrabbed_ = false;
};

} // namespace thistlecap::soccer
