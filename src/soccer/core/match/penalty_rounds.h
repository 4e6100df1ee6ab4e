#pragma once

#include "engine/physics/collider.h"
#include "soccer/core/match/game_manager.h"

namespace thistlecap::soccer {

/// Keeps count of the ten kicks of a penalty match, lets only the kicker score, and ends the match.
/// It sits on the manager's object.
class PenaltyController : public Component {
public:
    static constexpr int kicksEach = 5;

    explicit PenaltyController(GlobalGameManager& manager) : manager_(manager) {}

    Ref<Collider> playerGoalTrigger;   ///< Live while player 1 keeps goal.
    Ref<Collider> opponentGoalTrigger; ///< Live while player 1 kicks.

    /// The kick that is being played, from 1.
    int penaltyRound() const { return static_cast<int>(results_[0].size() + results_[1].size()) + 1; }
    /// The side that takes it.
    int kicker() const { return penaltyRound() % 2 == 1 ? 1 : 2; }
    /// A side's kicks so far: true for a goal.
    const std::vector<bool>& resultsOf(int side) const { return results_.at(side - 1); }

    /// Records a kick.
    void updateResultArray(int side, bool scored);

private:
    void onStart() override { openGoal(); }
    void openGoal();

    Ref<GlobalGameManager> manager_;
    std::array<std::vector<bool>, 2> results_;
};

} // namespace thistlecap::soccer
