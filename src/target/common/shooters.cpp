/*
 * Limits a flick to one shot per arming and reports when that shot has played out. Arming sets
 * canShoot in a shared turn state; a shot clears it, counts the flick, starts a wait and fires
 * shot. When siratime ends, puanikac fires. The three variants supply their power, their turn
 * states and their waiting time, and add conditions of their own to mayShoot.
 */
#include "target/common/shooters.h"

#include "shell/countdown.h"
#include "soccer/core/tags.h"
#include "ui/sound.h"

namespace thistlecap::target {

using enum soccer::Manager;
using soccer::turnState;

Shooter::Shooter(Kind kind)
    : Flick({.weakest = kind.weakest, .strongest = kind.strongest, .teamDivisor = 35, .cut = 0.85f}),
      kind_(kind) {}

void Shooter::onCreate() {
    // The flag belongs to the turn state, so creating one piece arms every piece that shares it.
    turnState(kind_.armedBy).canShoot = true;
}

void Shooter::onFrame() {
    Flick::onFrame();
    // mayShoot is virtual, so the circle also obeys the conditions that a variant adds.
    if (selectionCircle)
        selectionCircle->setShown(mayShoot() && !aiming());
}

void Shooter::placeAt(Vec2 spot) {
    // A pull in progress is dropped before the piece moves. A wait from the last shot is not
    // stopped here: call cancelWait as well if its puanikac must not fire.
    letGo();
    body().stop();
    body().setKinematic(false);
    object().setPosition(spot);
    object().show();
    turnState(kind_.armedBy).canShoot = true;
}

Body& Shooter::body() const {
    return *object().get<Body>();
}

int Shooter::side() const {
    return soccer::isTeamDisc(object().tag) ? soccer::ownerOf(object().tag) : 0;
}

bool Shooter::mayShoot() const {
    const soccer::TurnState& sides = turnState(kind_.sides);
    // Only the other side's pieces are held back. A piece without a side has 0 here and may shoot
    // on any turn.
    const bool offTurn = (sides.playersTurn() && side() == 2) || (sides.opponentsTurn() && side() == 1);
    return turnState(kind_.armedBy).canShoot && !offTurn;
}

std::optional<soccer::TeamSettings> Shooter::team() const {
    if (side() == 0 || side() != turnState(kind_.sides).whosTurn)
        return std::nullopt;
    return soccer::teamOf(side());
}

void Shooter::onPull() {
    if (pull().overstretched())
        mesafe_ = 0;
    else if (kind_.tickVolume > 0 && aiming() && pull().currentDistance() > mesafe_ && !tick_.running())
        tick_ = run(dragses());
}

Routine Shooter::dragses() {
    constexpr float notch = 0.25f;
    co_await seconds(0.1f);
    ui::playEffect("common/spin-tick", kind_.tickVolume);
    // The pull is compared again after the delay, as it may have shrunk, and then the threshold
    // steps back. A pull held at 1 ticks four times, at thresholds 0, 0.25, 0.5 and 0.75, and then
    // falls silent.
    mesafe_ += pull().currentDistance() > mesafe_ ? notch : -notch;
}

void Shooter::onShot(float power) {
    mesafe_ = 0;
    turnState(kind_.armedBy).canShoot = false;
    turnState(kind_.sides).countFlick(side(), power);
    ui::playEffect("common/flick", 0.5f);
    // An older wait is dropped, so only the latest shot can open the scoring.
    cancelWait();
    wait_ = run(playOut());
    // Listeners are told last: they find the piece disarmed and the new wait running, which they
    // can still cancel.
    shot();
}

Routine Shooter::playOut() {
    co_await siratime();
    puanikac();
}

// This kind splits its two states: leave to shoot comes from GlobalGameManagerGame1, but turns and
// flick counts from GlobalGameManagerGame2.
playerControllerGame1::playerControllerGame1()
    : Shooter({.weakest = 25,
               .strongest = 34,
               .armedBy = GlobalGameManagerGame1,
               .sides = GlobalGameManagerGame2}) {}

bool& playerControllerGame1::canShoot() {
    return turnState(GlobalGameManagerGame1).canShoot;
}

bool playerControllerGame1::mayShoot() const {
    return Shooter::mayShoot() && shell::GeriSayimAudio::GerisayimBitti();
}

Routine playerControllerGame1::siratime() {
    co_await seconds(5);
}

playerControllerGame2::playerControllerGame2()
    : Shooter({.weakest = 15,
               .strongest = 19,
               .armedBy = GlobalGameManagerGame2,
               .sides = GlobalGameManagerGame2,
               .tickVolume = 0.03f}) {}

bool& playerControllerGame2::canShoot() {
    return turnState(GlobalGameManagerGame2).canShoot;
}

bool playerControllerGame2::mayShoot() const {
    return Shooter::mayShoot() && shell::GeriSayimAudio::GerisayimBitti();
}

Routine playerControllerGame2::siratime() {
    constexpr float restingSpeed = 0.1f;
    // The fixed wait comes first, since a stone that has barely begun to move would otherwise pass
    // for one at rest.
    co_await seconds(3.2f);
    co_await until([this] { return body().speed() < restingSpeed; });
}

playerControllerGame3::playerControllerGame3(bool alone)
    : Shooter({.weakest = alone ? 20 : 25,
               .strongest = alone ? 24 : 29,
               .armedBy = GlobalGameManagerGame3,
               .sides = GlobalGameManagerGame3,
               .tickVolume = 0.05f}),
      alone_(alone) {}

bool& playerControllerGame3::canShoot() {
    return turnState(GlobalGameManagerGame3).canShoot;
}

bool playerControllerGame3::mayShoot() const {
    constexpr float restingSpeed = 0.05f;
    // Both flags must be set. The shared one alone would let a ball that has had its shot go again
    // when another is armed. placeAt sets only the shared one; arm sets both.
    return Shooter::mayShoot() && canShootpublic && (!alone_ || body().speed() < restingSpeed);
}

void playerControllerGame3::onShot(float power) {
    // The flag is cleared before the base call, which fires shot, so that a listener that arms the
    // ball again is not overruled.
    canShootpublic = false;
    Shooter::onShot(power);
}

Routine playerControllerGame3::siratime() {
    co_await seconds(3);
}

} // namespace thistlecap::target
