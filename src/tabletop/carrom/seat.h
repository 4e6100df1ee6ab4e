#pragma once

#include "tabletop/carrom/placement_slider.h"
#include "tabletop/carrom/turn_timer.h"
#include "ui/readouts.h"

namespace thistlecap::carrom {

/// What lies on a player's side of the board: timer, count of potted pieces, power and slider.
class Seat : public Component {
public:
    /// Its object lies beside the board; `hud` takes the slider.
    Seat(int player, Picture look, Striker1& striker, Object& hud);

    const Picture strikerLook;
    Timer& timer;
    PlacementSlider& slider;

    /// Starts the player's turn, or makes them wait.
    void setTurn(bool mine);
    void showCount(int potted) { count_.set(potted); }

private:
    void showPower(float percent);

    Group& dimmer_;
    ui::ScoreChip& count_;
    ui::Bar& powerBar_;
    Label& showPercentage_;
};

} // namespace thistlecap::carrom
