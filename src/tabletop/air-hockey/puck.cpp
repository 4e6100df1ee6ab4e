/*
 * Takes the puck from serve to goal: a serve places and frees it, the physics steps cap its speed
 * and hold it on the table, and a goal hides it until it is served again. The in-play flag links
 * these stages. It goes up at the end of a serve, lets the lingering clock run, and comes down
 * when a goal's trigger claims the puck. A pause freezes the body and the collider, and the
 * routines here wait until it is over.
 */
#include "tabletop/air-hockey/puck.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/contact.h"
#include "engine/scene/game_time.h"
#include "ui/theme.h"

namespace thistlecap::air_hockey {

PuckScript::PuckScript(Look look)
    : look_(look), body_(*object().get<Body>()), collider_(*object().get<Collider>()) {}

void PuckScript::onCreate() {
    after(armingDelay, [this] { sesbekletbool_ = true; });
}

void PuckScript::apply(const Preset& preset) {
    maxVelocity_ = preset.maxVelocity;
    // The arcade preset has no mass, so a puck that comes to it from simulation keeps 0.06.
    body_.mass = preset.puckMass.value_or(body_.mass);
    body_.drag = preset.puckDrag;
    collider_.surface.bounce = preset.puckBounce;
}

void PuckScript::Place(int side) {
    // Otherwise an earlier serve that is still waiting could finish on top of the new one.
    serving_.stop();
    serving_ = run(serve(side));
}

Routine PuckScript::serve(int side) {
    constexpr float serveDistance = 0.36f;
    constexpr float scatter = 0.02f; // Dead centre, it could shuttle between the mallets for ever.
    co_await unpaused();
    body_.setKinematic(true);
    object().at(rng().between(-scatter, scatter), 0, side == 0 ? 0 : endOf(side) * serveDistance);
    tween::shakePosition(look_.model, {0.05f, 0, 0.05f}, 1.5f, 4);
    tween::scale(look_.model, 1, 1.15f);
    look_.baslangicEfekt.play();
    look_.trail.clear();
    look_.trail.setEnabled(true);

    co_await nextFrame();
    // Holds the release back if a pause has begun since the puck was placed.
    co_await unpaused();
    body_.setKinematic(false);
    // Comes after the wait, so that the puck starts at rest even if a resume has just put a
    // velocity back.
    body_.stop();
    inPlay_ = true;
    lingering_ = 0;
}

// The next serve undoes all three steps: it frees the body, enables the trail and scales the model
// back to 1.
void PuckScript::goal() {
    body_.setKinematic(true);
    look_.trail.setEnabled(false);
    tween::scale(look_.model, 0, 0.01f);
}

void PuckScript::onStep() {
    stayOnTable();
    // A speed over the limit is above zero, so unit() does not get a null vector here.
    if (dot(body_.velocity, body_.velocity) > maxVelocity_ * maxVelocity_)
        body_.velocity = unit(body_.velocity) * maxVelocity_;
    watchForLingering();
}

// As on a real table, a player may keep the puck on their half for seven seconds at most. Without
// that, one who never touches it would stall the match for ever.
void PuckScript::watchForLingering() {
    constexpr float shotClock = 7;
    constexpr float crawl = 0.5f; // Slower than this, it will not leave the half by itself.
    const float half = object().localPosition.z < 0 ? -1.f : 1.f;
    // On the first step half_ is still 0 and differs from either sign, so the clock starts clean.
    // Crossing the centre line restarts it in the same way.
    if (!inPlay_ || gamePause() || body_.speed() >= crawl || half != half_) {
        lingering_ = 0;
        half_ = half;
        return;
    }
    lingering_ += gameTime().delta;
    if (lingering_ >= shotClock) {
        // The puck is still in play, so without this reset the signal would fire again on the next
        // step.
        lingering_ = 0;
        lingered(half < 0 ? 1 : 2);
    }
}

// A person's mallet yields to nothing, and could press the puck through the rim.
void PuckScript::stayOnTable() {
    constexpr float slack = 0.01f;
    const Vec2 place = onRink(object().localPosition);
    const Vec2 kept = puckKeptOnTable(place);
    // Only a shift of more than the slack moves the puck; smaller overlaps are left to the
    // physics.
    if (distance(place, kept) > slack)
        object().at(inWorld(kept));
}

void PuckScript::onContactEnter(const Contact& contact) {
    if (!sesbekletbool_)
        return;
    if (contact.other.tag == malletTag) {
        look_.ballhit.style.colors = {ui::playerTint(contact.other.name == "Mallet1" ? 1 : 2).top};
        look_.ballhit.play();
    } else {
        // Only the speed along the normal counts, so a glancing hit is soft. A square hit at half
        // the top speed gives 0.15 + 0.5 * 0.45 = 0.375.
        const float force = std::abs(dot(contact.relativeVelocity, contact.normal)) / maxVelocity_;
        playSound("common/wall", mix(0.15f, 0.6f, clamp01(force)), 1.2f);
    }
}

void PuckScript::onPause() {
    pausedVelocity_ = body_.velocity;
    pausedAngularVelocity_ = body_.angularVelocity;
    body_.setKinematic(true);
    collider_.setEnabled(false);
}

// The body is freed before it gets its velocities back, the reverse of onPause(), which saves them
// before it freezes the body.
void PuckScript::onResume() {
    body_.setKinematic(false);
    collider_.setEnabled(true);
    body_.velocity = pausedVelocity_;
    body_.angularVelocity = pausedAngularVelocity_;
}

void GoalScript::onTriggerEnter(const Contact& contact) {
    // The claim is made at once, even if report() then has to wait for a pause to end, so a second
    // contact in between does not count.
    if (PuckScript* puck = contact.other.get<PuckScript>(); puck && puck->claimGoal())
        run(report());
}

Routine GoalScript::report() {
    co_await unpaused();
    playSound("common/goal", 0.6f);
    entered();
}

} // namespace thistlecap::air_hockey
