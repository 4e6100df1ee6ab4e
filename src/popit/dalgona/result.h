#pragma once

#include "party/clock/clock.h"
#include "popit/dalgona/board.h"
#include "ui/result_panel.h"

namespace thistlecap::dalgona {

/// Draws the shape of a new game, and stores its number. The last one, the duck, is never drawn.
Shape drawShape();

/// Tells the boards of each other's win, and shows the result. Its object is the canvas that they lie on.
class DalgonaCandyGameOverControl : public Component {
public:
    /// `clock` is null for several players.
    DalgonaCandyGameOverControl(std::vector<Ref<gameController>> boards, party::CountdownClock* clock,
                                ui::ResultPanel& GameOverPanel);

private:
    void onFrame() override;
    void onFinished(int player);
    void onWon(const gameController& winner);
    void showWin();
    void showAllBroken();
    Routine winTime(ui::Outcome outcome, Clip sound);
    int players() const { return static_cast<int>(boards_.size()); }
    std::vector<int> scores() const;
    std::string tally() const;

    std::vector<Ref<gameController>> boards_;
    party::CountdownClock* clock_;
    ui::ResultPanel& GameOverPanel_;
    int whowinDalgona_ = 0;
    bool teksefer_ = false; // A result has been shown.
};

} // namespace thistlecap::dalgona
