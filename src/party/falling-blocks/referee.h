#pragma once

#include "party/clock/clock.h"
#include "ui/result_panel.h"

namespace thistlecap::falling_blocks {

/// The referee: chooses the tower, hears how the balls end, and shows the first result.
class RandomFallTetragon : public Component {
public:
    RandomFallTetragon(party::CountdownClock& timerp1, ui::ResultPanel& gameoverPanel);

    const int PlayerCount;
    const int randomSahneSayi; ///< The variant of the tower, the same for every player.

    /// A ball is on the bottom support.
    void reportLanding(int player);
    /// The last ball is out.
    void reportAllOut();

private:
    void onFrame() override;
    void timeOut();
    void WinTime(int winner);
    ui::Outcome outcome() const;
    Routine winnerShow(ui::Outcome result);

    party::CountdownClock& clock_;
    ui::ResultPanel& gameoverPanel_;
    bool teksefer_ = false; // A result has been taken up.
    bool timeIsUp_ = false;
};

} // namespace thistlecap::falling_blocks
