/*
 * Swaps a player's roll button for a tumbling die and back. ZarAtti() hides the button and raises
 * a flag, onFrame() flips the faces while the flag is up, and the routine then lands on a random
 * face. offerRoll() brings the button back, while putAway() lowers the flag to call off a roll in
 * the air.
 */
#include "popit/dice/die.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/scene/game_time.h"
#include "shell/pickers/dice_table.h"
#include "ui/effects.h"
#include "ui/paint.h"
#include "ui/screen.h"
#include "ui/sound.h"

namespace thistlecap::popit_dice {
namespace {

constexpr float cupRadius = 104;
constexpr float dieWidth = 132;
constexpr float tumbleSeconds = 0.31f;
constexpr float facesPerSecond = 20;

Button& addRollButton(Object& cup, int player, float facing) {
    cup.add<Drawing>([](Painter& painter) {
        ui::paintWell(painter, {.size = Vec2(2 * cupRadius)}, cupRadius, ui::ink.withAlpha(0.4f));
    });
    Button& button = ui::playerButton(cup, player, {0, 4}, cupRadius);
    button.object().name = "roll " + std::to_string(player);
    Object& face = ui::faceOf(button).object();
    const TextStyle style{.size = 50, .color = ui::textOn(ui::playerTint(player).top)};
    ui::label(face, "Roll", {0, 0}, style).object().turned(facing);
    tween::scale(button.object(), 1.06f, 0.45f).ease(Ease::InOutSine).loops(Tween::forever, Loop::Yoyo);
    return button;
}

} // namespace

ZarKodu::ZarKodu(int player, float facing) : RollTusu(addRollButton(object(), player, facing)) {
    // Reads pips_ whenever it paints, so changing the number is enough to change the face.
    const auto paint = [this](Painter& painter) { shell::paintDieFace(painter, pips_, dieWidth); };
    AsilZar_ = ui::drawing(object(), "die", paint).object().at(0, 5).hide();
    const TextStyle style{.size = 56, .color = ui::cream.top, .shadow = ui::ink};
    popitYazi_ = ui::label(object(), {}, rotated({0, cupRadius + 42}, facing), style);
    popitYazi_->object().turned(facing);
}

Routine ZarKodu::ZarAtti() {
    RollTusu.object().hide();
    AsilZar_->show().turned(0);
    ui::playEffect("common/dice-roll", 0.6f);
    // Spin and punch last 0.53 s, so they run on for 0.22 s after the routine has ended.
    tween::spin(*AsilZar_, {0, 0, -360}, tumbleSeconds + 0.22f).ease(Ease::OutCubic);
    tween::punchScale(*AsilZar_, Vec3(0.35f), tumbleSeconds + 0.22f, 4);
    tumbling_ = true;
    co_await seconds(tumbleSeconds);
    // A lowered flag means that putAway() came during the wait, and then no face may land.
    if (!std::exchange(tumbling_, false))
        co_return;
    pips_ = landed_ = rng().below(6) + 1;
}

void ZarKodu::onFrame() {
    // Steps through the faces in order, 20 a second: at 1.27 s the count is 25, and 25 % 6 + 1
    // shows a 2.
    if (tumbling_)
        pips_ = static_cast<int>(gameTime().sinceLoad * facesPerSecond) % 6 + 1;
}

void ZarKodu::prompt(int popsLeft) {
    popitYazi_->text = popsLeft > 0 ? "Pop " + std::to_string(popsLeft) + "!" : "";
    tween::punchScale(popitYazi_->object(), Vec3(0.2f), 0.2f, 5);
}

void ZarKodu::offerRoll() {
    prompt(0);
    AsilZar_->hide();
    RollTusu.object().show();
}

void ZarKodu::putAway() {
    prompt(0);
    RollTusu.object().hide();
    tumbling_ = false;
    // Ends a spin that is still running, so that the die does not go on turning after the game.
    tween::finishAll(*AsilZar_);
    pips_ = landed_;
    AsilZar_->setShown(landed_ > 0);
}

} // namespace thistlecap::popit_dice
