/*
 * Runs one board from its first tap to a win or a break. A tap strains the meter, cuts to the next
 * dot and moves the needle, while onFrame drains the strain and checks whether it has gone too
 * far. Endings are routines that play out over a second or two, with signals telling the outside
 * when each stage is reached. gameOver_ stops further taps and a second ending, while
 * needlePopped_ and cracked_ let each break effect play once.
 */
#include "popit/dalgona/board.h"

#include "engine/input/input.h"
#include "engine/input/picking.h"
#include "engine/scene/game_time.h"
#include "ui/effects.h"
#include "ui/sound.h"

namespace thistlecap::dalgona {
namespace {

constexpr const char* crackSound = "common/crack";
constexpr std::array tapPitches{0.9f, 1.06f, 0.96f, 1.14f, 1.f};
/// How much shorter the candy looks while a tap tilts it.
constexpr float tilt = 0.974f;

} // namespace

gameController::gameController(Candy& candy, Object& hand, CrackMeter& crackMeter, Button& TapButton)
    : candy(candy), hand_(hand), crackMeter_(crackMeter), TapButton_(TapButton), handsize_(hand.localScale),
      candySize_(candy.object().localScale) {
    TapButton.pressed.add([this] { tapBt(); });
}

void gameController::onStart() {
    hand_.setPosition(candy.dotPlace(0));
}

void gameController::onFrame() {
    Strain& strain = crackMeter_.strain;
    const bool warning = strain.high() && !gameOver_;
    // The routine lasts three seconds, so the sound repeats at that interval for as long as the
    // strain stays high.
    if (warning && !warning_.running())
        warning_ = run(tekseferWroungSound());
    candy.critical = warning;
    crackMeter_.warn(warning);
    strain.drain(gameTime().delta);

    // As a finger would: not while the countdown or the pause panel covers the button.
    if (input().keyPressed(Key::Space) && isPressable(TapButton_.object()))
        tapBt();
    // Tested after a space tap of the same frame, so that tap counts before any of it drains away.
    if (strain.breaks() && !gameOver_)
        breakOwnCandy();
}

void gameController::tapBt() {
    if (gameOver_)
        return;
    // Seven quick taps from empty break the candy: six give 0.9, and the seventh is capped at 1,
    // above the limit of 0.98. The drain of 0.2 a second makes up for four taps in three seconds.
    crackMeter_.strain.tap();
    candy.cutTo(++meter_);
    hand_.setPosition(candy.dotPlace(meter_));
    if (meter_ == candy.shape.dots) {
        run(waitGameWin());
        return;
    }
    run(handgeri());
    if (ui::effectsOn()) {
        ui::playEffect("dalgona/scratch", 0.7f, tapPitches[sayIgne_]);
        sayIgne_ = wrap(sayIgne_ + 1, tapPitches.size());
    }
}

Routine gameController::handgeri() {
    // Shrinks from the present scale, so quick taps press the needle smaller still. The way back
    // aims at the stored size, so nothing drifts.
    scaleNeedle(hand_.localScale / 1.2f, 0.65f);
    tween::scaleAxis(candy.object(), 1, candySize_.y * tilt, 0.25f);
    co_await seconds(0.15f);
    tween::scaleAxis(candy.object(), 1, candySize_.y, 0.25f);
    scaleNeedle(handsize_, 0.65f);
}

Routine gameController::tekseferWroungSound() {
    ui::playEffect("common/wrong", 0.15f);
    co_await seconds(3);
}

Routine gameController::waitGameWin() {
    gameOver_ = true;
    lock();
    ui::playEffect("common/correct", 0.3f);
    run(igneKirilmaefekt());
    // Sent at the tap itself, a second ahead of `won`, so that ties are known and the other boards
    // are locked before the win is shown.
    finished();
    co_await seconds(1);
    candy.liftShape();
    won();
    co_await seconds(1);
    crackMeter_.strain = {};
}

void gameController::breakOwnCandy() {
    gameOver_ = true;
    candy.dull();
    KirilmaEfekt();
    broke();
}

void gameController::KirilmaEfektP1() {
    ui::playEffect(crackSound, 0.7f);
    breakOwnCandy();
    scaleNeedle(Vec3(0), 0.5f);
}

void gameController::KirilmaEfekt() {
    lock();
    run(igneKirilmaefekt());
    run(crankefekt());
}

Routine gameController::igneKirilmaefekt() {
    // A board that broke by itself gets KirilmaEfekt again when another player wins. The flag ends
    // that second run at once, and cracked_ does the same for the cracks.
    if (std::exchange(needlePopped_, true))
        co_return;
    scaleNeedle(handsize_, 0.15f);
    co_await seconds(0.35f);
    ui::burst(Vec2(hand_.position()), ui::cream.top);
    co_await seconds(0.15f);
    scaleNeedle(Vec3(0), 0.38f);
}

Routine gameController::crankefekt() {
    if (std::exchange(cracked_, true))
        co_return;
    ui::playEffect(crackSound);
    candy.crack();
    co_await seconds(0.75f);
    candy.dull();
    crackMeter_.showBroken();
    co_await seconds(0.75f);
    ui::playEffect(crackSound);
    candy.shatter();
}

void gameController::scaleNeedle(Vec3 scale, float seconds) {
    // handgeri turns the needle back after 0.15 s of a 0.65 s tween. Without the stop, two tweens
    // would pull at the same scale.
    needleTween_.stop();
    needleTween_ = tween::scale(hand_, scale, seconds);
}

} // namespace thistlecap::dalgona
