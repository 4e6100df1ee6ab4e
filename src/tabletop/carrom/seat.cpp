/*
 * Lays out one player's side of the board and ties it to the striker it is given. The striker's
 * drag signal drives the power bar and its label, while the placement slider sits on the HUD.
 * Everything that depends on whose turn it is goes through setTurn, which also starts and stops
 * the clock.
 */
#include "tabletop/carrom/seat.h"

#include "engine/render/stage.h"
#include "tabletop/carrom/art.h"
#include "tabletop/carrom/layout.h"
#include "ui/choices.h"
#include "ui/screen.h"

#include <fmt/core.h>

namespace thistlecap::carrom {
namespace {

Timer& addTimer(Object& seat, Picture look) {
    Object& dial = seat.child("timer").at(0, 215);
    ui::picture(dial, look, {0, 0}, 170);
    return dial.add<Timer>(seat);
}

/// Its knob stays level with the striker.
PlacementSlider& addSlider(Object& hud, int player, Striker1& striker) {
    constexpr float knobRoom = 116;
    // The baseline spans twice baselineReach and the view twice viewHalfHeight, so the twos
    // cancel: this is the baseline's length in stage units, which keeps knob and striker level.
    constexpr float travel = baselineReach * Stage::design.y / viewHalfHeight;
    Slider& slider = ui::slider(hud, "slider " + std::to_string(player), {sideOf(player) * 592, 0},
                                travel + knobRoom, ui::playerTint(player));
    slider.min = -baselineReach;
    slider.max = baselineReach;
    return slider.object().turned(90).add<PlacementSlider>(slider, striker);
}

} // namespace

Seat::Seat(int player, Picture look, Striker1& striker, Object& hud)
    : strikerLook(look), timer(addTimer(object(), look)), slider(addSlider(hud, player, striker)),
      dimmer_(object().add<Group>()), count_(ui::scoreChip(object(), ui::playerTint(player), {54, -50})),
      powerBar_(object().child("power").at(0, -190).add<ui::Bar>(Vec2(230, 36), ui::yellow.top)),
      showPercentage_(ui::label(powerBar_.object(), {}, {0, -58}, {.size = 56, .color = ui::cream.top})) {
    ui::label(object(), nameOf(colourOf(player)), {0, 52},
              {.size = 60, .color = ui::cream.top, .shadow = ui::ink});
    ui::picture(object(), pictureOf(colourOf(player), true), {-80, -52}, 108);
    striker.dragged.add(*this, [this](float percent) { showPower(percent); });
}

void Seat::setTurn(bool mine) {
    dimmer_.alpha = mine ? 1 : 0.7f;
    count_.setMyTurn(mine);
    powerBar_.object().setShown(mine);
    slider.offer(mine);
    // EnableTimer counts from zero, so a repeated call with true gives the player a whole new
    // turn.
    if (mine)
        timer.EnableTimer();
    else
        timer.DisableTimer();
}

void Seat::showPower(float percent) {
    // A pull may pass the maximum: at 120 the bar stays full and red while the label reads "120
    // %". A 5 is padded to "05 %".
    powerBar_.amount = clamp01(percent / 100);
    powerBar_.fill = mix(ui::yellow.top, ui::red.top, powerBar_.amount);
    showPercentage_.text = fmt::format("{:02} %", std::lround(percent));
}

} // namespace thistlecap::carrom
