#pragma once

#include "party/clock/clock.h"
#include "ui/readouts.h"
#include "ui/result_panel.h"

namespace thistlecap::soccer {

/// The result panel's story of a match that `winner` (0 for a draw) won on these zone counts, before the
/// clock ran out or as it did.
ui::Outcome challengeOutcome(int winner, const std::vector<int>& counts, bool timeIsUp);

/// Show score: the referee of Ball Challenge, which counts the balls in each zone and decides the match.
class SkorGoster : public Component {
public:
    SkorGoster(party::CountdownClock& clock, ui::ResultPanel& GameOverPanel);

    std::vector<Ref<Label>> zoneCounts; ///< On the floor of each player's zone.
    /// With two players, how many balls each has in the other's zone.
    std::vector<Ref<ui::ScoreChip>> sentAway;

private:
    void onStart() override;
    void onFrame() override;
    std::vector<int> countBalls() const;
    void decideSoon(bool timeIsUp);
    void showResult(int winner, const std::vector<int>& counts, bool timeIsUp);

    party::CountdownClock& clock_;
    ui::ResultPanel& GameOverPanel_;
    bool endsEarly_ = false; // An empty zone is still to be looked at: only the first one ever is.
};

} // namespace thistlecap::soccer
