/*
 * Moves toys between finger, tray and the middle of the board, and keeps them off walls. A toy is
 * Free, InTray or Returning, and being held is tracked apart from that by the finger's id.
 * Routines set state and glide rate, while onFrame does the moving. The wall works later in the
 * frame, on toys that are Free.
 */
#include "popit/match-pairs/piece.h"

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/physics/contact.h"
#include "engine/render/camera.h"
#include "popit/match-pairs/board.h"
#include "shell/countdown.h"
#include "ui/sound.h"

namespace thistlecap::match_pairs {

TouchCont::TouchCont(int pairId, Object& look, Vec3 merkez)
    : ObjeId(pairId), look_(look), body_(*object().get<Body>()), merkez_(merkez) {}

void TouchCont::onPointerDown(const Pointer& pointer) {
    // A held toy ignores further fingers, so the first one keeps it.
    if (!shell::GeriSayimAudio::GerisayimBitti() || held())
        return;
    if (state_ == State::InTray) {
        if (const Action touched = onTouchInTray) // A copy, since it may clear itself.
            touched();
        return;
    }
    LockedFingerID_ = pointer.id;
    body_.gravity = false;
    tween::scale(look_, 1.3f, 0.15f).ease(Ease::OutBack);
    ui::playEffect("common/pop-high", 0.5f);
}

void TouchCont::onFrame() {
    if (held())
        followFinger();
    if (glideRate_ > 0) {
        body_.stop();
        // Covers a share of what is left: at 60 frames a second, rate 2 takes about 3% each frame
        // and rate 7 about 12%.
        object().setPosition(approach(object().position(), merkez_, glideRate_));
    }
}

void TouchCont::followFinger() {
    const Finger* finger = input().finger(*LockedFingerID_);
    // A finger the input no longer knows counts as lifted.
    if (!finger)
        return release();
    const Vec3 under = Camera::main()->ray(finger->position).origin;
    // Swings 16 degrees to either side, about once in 0.9 seconds.
    const float sway = 16 * std::sin(7 * gameTime().sinceLoad);
    body_.stop();
    object().setPosition(above({under.x, under.z}, dragHeight));
    object().setRotation(blend(object().rotation(), euler(0, sway, 0) * euler(showPose), 0.2f));
    if (finger->ended())
        release();
}

void TouchCont::release() {
    LockedFingerID_.reset();
    body_.gravity = true;
    body_.wake();
    tween::scale(look_, 1, 0.15f);
}

// Physics moves the toy only while it is Free. The glide rate is cleared as well, so a routine
// must set the state first and the rate after it.
void TouchCont::setState(State state) {
    state_ = state;
    body_.setKinematic(state != State::Free);
    body_.wake();
    glideRate_ = 0;
}

void TouchCont::setTouchable(bool touchable) {
    object().get<Collider>()->setEnabled(touchable);
    look_.get<Collider>()->setEnabled(touchable);
}

void TouchCont::layAt(Vec3 place) {
    // A return still running would later set the toy Free and so take it out of the tray.
    returning_.stop();
    release();
    setState(State::InTray);
    object().at(place).turned(showPose);
}

void TouchCont::takeBack() {
    onTouchInTray = {};
    ui::playEffect("common/whoosh", 0.7f);
    returning_ = run(glideBack());
}

Routine TouchCont::glideBack() {
    setState(State::Returning);
    setTouchable(false);
    glideRate_ = 2;
    // At rate 2, about 14% of the way is left after this second; setting the state to Free then
    // ends the glide.
    co_await seconds(1);
    setTouchable(true);
    setState(State::Free);
}

void TouchCont::reject(Vec3 place) {
    layAt(place);
    // No longer InTray, so a touch does not run the tray's action, and not loose, so no tray may
    // take it. The rate is still 0, so it shakes on the spot until flingBack moves it.
    setState(State::Returning);
    shudder();
    returning_ = run(flingBack());
}

void TouchCont::shudder() {
    tween::punchRotation(look_, {0, 22, 22}, 0.31f, 16);
}

void TouchCont::onTriggerEnter(const Contact& contact) {
    // The toy stays Free during the wait in flingBack, so it is the running routine that keeps a
    // second contact from starting another.
    if (contact.other.name == postName && !returning_.running() && loose())
        returning_ = run(flingBack());
}

Routine TouchCont::flingBack() {
    co_await seconds(0.5f);
    setState(State::Returning);
    glideRate_ = 7;
    // Half a second at rate 7 leaves about 3% of the way.
    co_await seconds(0.5f);
    setState(State::Free);
}

void MerkezeGitWall::onTriggerEnter(const Contact& contact) {
    // Remembers where the toy was on entering, which is the point it is drawn back to.
    if (auto* toy = contact.otherBody.get<TouchCont>())
        inside_.push_back({toy, toy->object().position()});
}

void MerkezeGitWall::onTriggerExit(const Contact& contact) {
    std::erase_if(inside_,
                  [&](const Intruder& toy) { return toy.DeyenObje == contact.otherBody.get<TouchCont>(); });
}

// Runs after onFrame, so it corrects the place a finger has just given the toy. Toys that are gone
// or no longer loose are dropped first, which keeps the loop from using a null reference or
// pulling at one in a tray.
void MerkezeGitWall::onLateFrame() {
    std::erase_if(inside_, [](const Intruder& toy) { return !toy.DeyenObje || !toy.DeyenObje->loose(); });
    for (const auto& [toy, entry] : inside_) {
        const Vec3 place = toy->object().position();
        // Only sideways, so that one that is let go still falls.
        toy->object().setPosition(approach(place, {entry.x, place.y, entry.z}, 10));
    }
}

} // namespace thistlecap::match_pairs
