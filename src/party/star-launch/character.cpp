/*
 * Moves a character through its states and turns its contacts into landings, points and deaths. A
 * press sends it from home or a board into Flying, where a board can catch it; the border kills
 * it, as can another character while it rides. A death runs olmetime, which brings it home again,
 * while Finished lets in no more launches or contacts. enter sets what follows from the state
 * alone; goHome and vanish also handle the figure and the collider.
 */
#include "party/star-launch/character.h"

#include "engine/animation/tween.h"
#include "party/common/corner_game.h"
#include "ui/effects.h"
#include "ui/sound.h"

namespace thistlecap::star_launch {
namespace {

constexpr float mass = 2.2f;
// Over a mass of 2.2 this gives a launch speed of about 12.3 units a second, nearly the width of
// the field.
constexpr float launchImpulse = 27;
constexpr float deathTime = 1.5f;
/// How deep a rider sits in its board, so that the two never lose touch.
constexpr float foothold = 0.06f;

} // namespace

asilkarakter::asilkarakter(int player, Object& home, RandomYildiz& stars, ScoreArea& scoreArea)
    : player_(player), home_(home), stars_(stars), scoreArea_(scoreArea),
      body_(object().add<Body2D>(BodySettings2D{.mass = mass, .gravity = false, .frozenRotation = true})),
      collider_(object().add<CircleCollider2D>(characterRadius).asTrigger()),
      look_(addCharacterLook(object(), player)) {
    object().tagged("p" + std::to_string(player));
    goHome();
}

void asilkarakter::enter(State state) {
    state_ = state;
    // Physics moves the body in flight alone; at home and on a board, the parent carries it.
    body_.setKinematic(state != State::Flying);
    look_.arrow.setShown(state == State::Home);
    look_.aim.setShown(state == State::Riding);
    look_.flame.setShown(state == State::Flying);
    look_.trail.emitting = state == State::Flying;
}

void asilkarakter::goHome() {
    object().setParent(&home_);
    // These are local to the home, so the parent has to be set first. The character then swings
    // with the pad.
    object().at(homeReach, 0).turned(0);
    deyditop_ = home_;
    anabolgedeydi_ = true;
    collider_.setEnabled(true);
    look_.figure.show();
    enter(State::Home);
}

void asilkarakter::addforcebutton() {
    const bool alive = state_ != State::Dead && state_ != State::Finished;
    // The home flag also allows a launch in mid-flight, after the character has brushed its own
    // home.
    if (!alive || !(anabolgedeydi_ || state_ == State::Riding))
        return;
    anabolgedeydi_ = false;
    const Vec2 away = deyditop_ ? unit(Vec2(object().position() - deyditop_->position())) : Vec2(0);
    object().setParent(nullptr);
    enter(State::Flying);
    body_.addImpulse(away * launchImpulse);
    party::playVaried("common/launch", 0.5f);
}

void asilkarakter::onTriggerEnter(const Contact& contact) {
    if (state_ == State::Dead || state_ == State::Finished)
        return;
    Object& other = contact.other;
    if (other.get<asilkarakter>()) {
        // This side decides only its own death: a flying character that hits a rider goes on
        // unharmed.
        if (state_ == State::Riding && !anabolgedeydi_)
            die("common/crack");
    } else if (other.tag == boardTag) {
        if (state_ == State::Flying)
            land(other);
    } else if (other.tag == bonusStarTag && other.visible()) {
        ui::playEffect("common/power-up", 0.3f);
        run(StarCollectAni3x(pickUp(other, bonusPoints)));
        run(scoreBonus());
    } else if (other.tag == starTag && other.visible() && !skoraldi_) {
        ui::playEffect("common/star", 0.5f);
        run(StarCollectAni(pickUp(other, 1)));
    } else if (&other == &home_) {
        anabolgedeydi_ = true;
        deyditop_ = home_;
    } else if (other.tag == borderTag) {
        die("common/zap");
    }
}

/// It stands on the rim, facing the way that it will leave.
void asilkarakter::land(Object& board) {
    enter(State::Riding);
    deyditop_ = board;
    object().setParent(&board);
    // Once the board is the parent, localPosition is measured in its turning frame, so the bearing
    // is the spot that was hit. On a board of radius 0.95 the reach is 0.95 + 0.36 - 0.06 = 1.25.
    const float bearing = angleOf(object().localPosition);
    const float reach = board.get<CircleCollider2D>()->radius + characterRadius - foothold;
    object().at(direction(bearing) * reach).turned(bearing);
    tween::punchScale(look_.figure, {-0.35f, 0.25f, 0}, 0.3f, 6);
    party::playVaried("common/knock", 0.5f);
}

void asilkarakter::die(const Clip& sound) {
    ui::playEffect(sound, 0.5f);
    vanish(State::Dead);
    // Started after vanish, which stops whatever comeback_ holds.
    comeback_ = run(olmetime());
}

void asilkarakter::vanish(State state) {
    // One that is already gone, such as a loser who was dead at the end, does not burst twice.
    if (look_.figure.shown())
        ui::burst(stagePosition(object()), ui::playerTint(player_).top, 130);
    comeback_.stop();
    collider_.setEnabled(false);
    look_.figure.hide();
    enter(state);
}

Routine asilkarakter::olmetime() {
    co_await seconds(deathTime);
    goHome();
    ui::playEffect("common/pop", 0.25f);
}

void asilkarakter::Sonolme() {
    vanish(State::Finished);
}

Routine asilkarakter::EkstraOlmeEfekti() {
    // A pending comeback would call goHome during the wait below and undo Finished.
    comeback_.stop();
    enter(State::Finished);
    co_await seconds(0.1f);
    ui::playEffect("common/explosion", 0.5f);
    ui::playEffect("common/crack", 0.5f);
    ui::burst(stagePosition(object()), ui::yellow.top, 260);
    vanish(State::Finished);
}

void asilkarakter::win() {
    // The last point may have come in after a crash.
    if (state_ == State::Dead) {
        comeback_.stop();
        goHome();
    }
    enter(State::Finished);
    tween::scale(look_.figure, 1.5f, 0.375f).delay(0.3f).loops(Tween::forever, Loop::Yoyo);
    scoreArea_.celebrate();
}

/// Takes a star out of the field, and tells where on the stage it was.
Vec2 asilkarakter::pickUp(Object& star, int points) {
    const Vec2 place = stagePosition(star);
    const bool sitsAtTop = homeOf(player_).y > 0;
    ui::burst(place, ui::yellow.top);
    ui::floatText("+" + std::to_string(points), place, ui::playerTint(player_).top, sitsAtTop ? 180 : 0);
    // Hiding it at once matters: onTriggerEnter goes by visible(), so a second character that
    // touches it finds nothing to collect.
    star.hide().destroy();
    stars_.yildizCikar = true;
    return place;
}

void asilkarakter::addPoint() {
    scoreArea_.show(++score_);
}

Routine asilkarakter::StarCollectAni(Vec2 from) {
    // For this tenth of a second other plain stars are left lying; bonus stars are not held back.
    skoraldi_ = true;
    co_await seconds(0.1f);
    skoraldi_ = false;
    addPoint();
    scoreArea_.sendStar(from, 1);
    co_await seconds(0.67f);
    ui::playEffect("common/point", 0.25f);
}

Routine asilkarakter::StarCollectAni3x(Vec2 from) {
    for (int copy = 0; copy < bonusPoints; ++copy) {
        co_await seconds(0.25f);
        scoreArea_.sendStar(from, 1.5f);
    }
    co_await seconds(0.7f);
    for (int copy = 0; copy < bonusPoints; ++copy) {
        co_await seconds(0.1f);
        ui::playEffect("common/point", 0.25f);
    }
}

Routine asilkarakter::scoreBonus() {
    for (int point = 0; point < bonusPoints; ++point) {
        // With three bonus points, they count at 0.3, 0.45 and 0.6 seconds, before the flying
        // copies land, so a win does not wait for the animation.
        co_await seconds(point == 0 ? 0.3f : 0.15f);
        addPoint();
    }
}

} // namespace thistlecap::star_launch
