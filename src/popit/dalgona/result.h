#pragma once

#include "party/clock/clock.h"
#include "popit/common/stations.h"
#include "popit/dalgona/board.h"
#include "ui/result_panel.h"

#include <algorithm>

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
    /// Locks every board once the frame of the first finish is over: a tap of that frame still counts.
    void onLateFrame() override;
    void onFinished(int player);
    void onWon(const gameController& winner);
    void showWin();
    void showAllBroken();
    /// Opens the panel 3 s later, which takes the banners' place.
    Routine winTime(ui::Outcome outcome, Clip sound);
    int players() const { return static_cast<int>(boards_.size()); }
    bool isWinner(int player) const {
        return std::ranges::find(whowinDalgona_, player) != whowinDalgona_.end();
    }
    /// Where a banner of this station goes: at the player's edge.
    Vec2 verdictPlace(const popit::Station& station) const;
    /// Those of the shape, which every board shares.
    int dots() const;
    /// How each candy ended, the winner's first and then the furthest cut.
    std::vector<ui::Outcome::Row> rows() const;

    std::vector<Ref<gameController>> boards_;
    party::CountdownClock* clock_;
    ui::ResultPanel& GameOverPanel_;
    std::vector<bool> brokeItself_; // By its own player's haste, or the clock.
    /// Those who finished in the frame of the first finish: more than one is a tie.
    std::vector<int> whowinDalgona_;
    bool locked_ = false;   // The boards take no more taps.
    bool teksefer_ = false; // A result has been shown.
};

} // namespace thistlecap::dalgona
