/*
 * Moves a piece as a small state machine: presses, releases, contacts and timers all go through
 * enter(), which sets velocity, collider, looks and engine sound together. Arriving at the centre
 * writes the winner to the store, where the referee picks it up and sets the shared finished flag.
 * Every piece polls that flag and shatters for good a second after it is set.
 */
#include "party/reach-centre/piece.h"

#include "engine/scene/game_time.h"
#include "engine/store/store.h"
#include "party/clock/clock.h"
#include "party/common/corner_game.h"
#include "ui/effects.h"
#include "ui/sound.h"

namespace thistlecap::reach_centre {
namespace {

constexpr float comebackTime = 1;
constexpr float endShatterDelay = 1;
constexpr float engineVolume = 0.35f;
/// The share of the way to its goal that the glow's size goes in a second.
constexpr float glowRate = 0.45f;

bool decided() {
    return party::gameIsFinished(party::timerControl5);
}

} // namespace

p1hareketkodu::p1hareketkodu(int player, CentreLook& merkeznokta)
    : player_(player), merkeznokta_(merkeznokta), baslangicnoktasi_(object().position()),
      body_(object().add<Body2D>(BodySettings2D{.gravity = false, .frozenRotation = true})),
      collider_(object().add<CircleCollider2D>(pieceRadius).asTrigger()),
      anases_(object().add<AudioSource>("reach-centre/drive", engineVolume)),
      look_(addPieceLook(object(), player)) {
    anases_.loop = true;
    // The pitch runs from 0.92 for player 1 to 1.28 for player 4, so the engines sound different.
    anases_.pitch = 0.8f + 0.12f * static_cast<float>(player);
    enter(State::Resting);
}

void p1hareketkodu::enter(State state) {
    state_ = state;
    const float heading = state == State::Driving ? 1.f : state == State::Sliding ? -1.f : 0.f;
    // The velocity is set once per state, from where the piece is now. At (3, 4) from the centre,
    // driving gives (-1.35, -1.8) and sliding the opposite.
    body_.velocity =
        unit(Vec2(merkeznokta_.object().position() - object().position())) * heading * pieceSpeed;

    const bool whole = state != State::Shattered && state != State::Gone;
    collider_.setEnabled(whole);
    look_.figure.setShown(whole);
    look_.exhaust.setShown(state == State::Driving);
    look_.trail.emitting = heading != 0;
    if (state == State::Driving && ui::effectsOn())
        anases_.play();
    else
        anases_.stop();
}

void p1hareketkodu::forceaniversion() {
    if (state_ == State::Resting || state_ == State::Sliding)
        enter(State::Driving);
}

void p1hareketkodu::forceaniversionTersi() {
    if (state_ != State::Driving)
        return;
    enter(State::Sliding);
    ui::playEffect("common/slide", 0.01f);
}

void p1hareketkodu::onFrame() {
    Vec3& glow = look_.glow.localScale;
    // The glow closes only a share of the remaining gap each frame, about 0.9% at 0.02 seconds, so
    // it swells and fades slowly.
    if (state_ == State::Driving || state_ == State::Sliding)
        glow = mix(glow, Vec3(state_ == State::Driving ? 1 : 0), clamp01(glowRate * gameTime().delta));
    else
        glow = Vec3(0);
    anases_.mute = gameTime().scale == 0;

    // The flag is exchanged only once the game is decided, and its old value lets the timer start
    // a single time although this stays true on later frames.
    if (decided() && !std::exchange(ending_, true))
        after(endShatterDelay, [this] { shatter(State::Gone); });
}

void p1hareketkodu::onTriggerEnter(const Contact& contact) {
    // A piece that has already shattered or arrived ignores further contacts, so one crash counts
    // once.
    if (!collider_.enabled() || state_ == State::AtCentre)
        return;
    if (contact.other.tag == centreTag && !decided()) {
        arrive();
    } else if (contact.other.tag == sawTag || contact.other.tag == borderTag) {
        party::playVaried("common/crack", 0.8f);
        shatter(State::Shattered);
        // This must follow shatter(), which stops the pending comeback and would cancel this one.
        comeback_ = after(comebackTime, [this] { comeBack(); });
    }
}

// Stay is used rather than enter because a piece at its start already overlaps the stop. After a
// very short press it may never have left it, and no new enter would come.
void p1hareketkodu::onTriggerStay(const Contact& contact) {
    if (contact.other.tag != stopTag || state_ != State::Sliding)
        return;
    comeBack();
    ui::playEffect("common/thud", 0.3f);
}

void p1hareketkodu::arrive() {
    enter(State::AtCentre);
    ui::playEffect("common/power-up", 0.65f);
    merkeznokta_.claim(player_);
    // The winner is stored before the flag that makes the referee read it.
    store().set(winnerKey, player_);
    store().set(reachedKey, 1);
}

void p1hareketkodu::shatter(State state) {
    if (look_.figure.shown()) {
        look_.shards.play();
        ui::burst(stagePosition(object()), ui::playerTint(player_).top);
    }
    // Without this, a piece that crashed shortly before its final shatter would come back after
    // the end.
    comeback_.stop();
    enter(state);
}

void p1hareketkodu::comeBack() {
    object().setPosition(baslangicnoktasi_);
    enter(State::Resting);
}

} // namespace thistlecap::reach_centre
