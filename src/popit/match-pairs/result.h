#pragma once

#include "party/clock/clock.h"
#include "ui/result_panel.h"

#include <optional>

namespace thistlecap::match_pairs {

class P1MatchId;

/// Decides the game, by a full tray or by the clock, and shows the result.
class MatchScore : public Component {
public:
    /// `clock` is null unless one plays alone. `ortaisik` is the light in the middle of the board.
    MatchScore(ui::ResultPanel& panel, party::CountdownClock* clock, Object& ortaisik);

    /// Adds the tray of the next player.
    void enrol(P1MatchId& tray) { trays_.push_back(&tray); }
    /// False if the game was decided in an earlier frame; within one frame, the last claim holds.
    bool claimWin(int player);
    /// Greys out every tray but the winner's.
    void markLosers();

private:
    void onCreate() override;
    Routine announceWinner();
    void timeOut();
    void show(const ui::Outcome& outcome);

    ui::ResultPanel& GameOverPanel_;
    Ref<party::CountdownClock> clock_;
    Object& ortaisik_;
    std::vector<P1MatchId*> trays_;
    int kazananoyuncu_ = 0; // The winner, from 1.
    std::optional<long> decidedInFrame_;
};

} // namespace thistlecap::match_pairs
