#pragma once

#include "party/clock/clock.h"
#include "popit/dice/board.h"
#include "ui/result_panel.h"

namespace thistlecap::popit_dice {

/// Ends the game when a board is cleared or one player's clock runs out.
/// Its object is the canvas that the boards lie on.
class Referee : public Component {
public:
    /// `clock` is null for several players.
    Referee(std::vector<Ref<PopitObje>> boards, party::CountdownClock* clock, ui::ResultPanel& GameOverPanel);

private:
    void onStart() override;
    void onFrame() override;
    void stopBoards();
    Routine LoseEfet();
    /// `winners` cleared their boards in one frame, in the order of their players.
    Routine GameOver(std::vector<int> winners);
    /// Red's, or the lone player's.
    void showBanner(bool tie);
    std::string tally() const;
    ui::Outcome raceOutcome(const std::vector<int>& winners) const;

    std::vector<Ref<PopitObje>> boards_;
    party::CountdownClock* clock_;
    ui::ResultPanel& GameOverPanel_;
    bool decided_ = false;
};

/// Plays the glitter and the result sound when the stored keys ask for them.
class WinTime : public Component {
    void onStart() override;
    void onFrame() override;

    bool pariltiCal_ = false; // The glitter has played.
};

} // namespace thistlecap::popit_dice
