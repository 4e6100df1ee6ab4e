/*
 * Makes the golf balls and handles what they touch. A trigger contact sinks a ball or blows it up,
 * and either takes it out of play until returnToTee resets it. A sunk ball sends dropped, from
 * which dokunmaGame3 shows the effects and books the point a second later. Solid contacts go to a
 * separate component that plays sounds, flashes what was struck and spins the ball.
 */
#include "target/golf/ball.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/render/camera.h"
#include "engine/render/line.h"
#include "engine/render/sprite.h"
#include "engine/store/store.h"
#include "soccer/core/tags.h"
#include "target/common/flying_points.h"
#include "target/common/table.h"
#include "target/golf/obstacles.h"
#include "ui/effects.h"
#include "ui/sound.h"

namespace thistlecap::golf {
namespace {

// The hardest shot runs the length of the table, and is at rest before it is judged.
constexpr target::Heft ballHeft{.radius = 0.6f, .mass = 1.5f, .drag = 1.6f, .slowing = 2};

/// Flashes what a ball has struck, twice.
Routine sonsahne(Ref<Glow> glow) {
    // Lit, dark and lit for 0.05 seconds each, then off. The glow is tested after every wait,
    // because it may be gone by then, and what was struck may have had none to begin with.
    for (const bool lit : {true, false, true}) {
        if (glow)
            glow->lit = lit;
        co_await seconds(0.05f);
    }
    if (glow)
        glow->lit = false;
}

} // namespace

Ball::Ball(int player, bool alone)
    : player(player), flick(object().add<target::playerControllerGame3>(alone)),
      look_(object().child("look")) {
    constexpr float artWidth = 2.5f * ballHeft.radius;
    const Tint tint = ui::playerTint(player);
    object().add<Trail>(1.5f * ballHeft.radius, 0.3f, tint.light().withAlpha(0.7f));
    look_.add<Sprite>(Picture("golf/ball", tint), artWidth).order = target::order::pieces;
    Object& dimples = look_.child("dimples");
    dimples.add<Sprite>(Picture("golf/dimples", tint), artWidth).order = target::order::pieces + 1;
    twirl_ = dimples.add<soccer::Twirl>();

    target::giveTo(player, flick, ballHeft.radius);
    flick.shot.add([this] {
        constexpr std::array rollPitches{0.7f, 0.8f, 0.9f};
        ui::playEffect("common/slide", 0.037f, decorRng().pick(rollPitches));
        spin();
    });
    // The key contains the object's name, so each ball needs its own name, given before this
    // component is added. Without the reset, a 1 left under that key would make a new ball count
    // as blown up.
    store().set(sawKey(), 0);
}

bool Ball::blownUp() const {
    return store().getInt(sawKey()) == 1;
}

void Ball::setInPlay(bool inPlay) {
    object().get<Body>()->setKinematic(!inPlay);
    object().get<Collider>()->setEnabled(inPlay);
    flick.setEnabled(inPlay);
    flick.selectionCircle->hide();
    // Stops the look's tweens in both directions, so callers must start new ones after this call,
    // not before.
    tween::stopAll(look_);
}

void Ball::onTriggerEnter(const Contact& contact) {
    // A ball already sunk or blown up ignores further triggers, so one drop can't score twice and
    // a sunk ball can't hit the saw.
    if (cukurdeydi_ || blownUp())
        return;
    if (contact.other.name == holeName) {
        sinkInto(contact.other);
    } else if (contact.other.tag == sawTag) {
        ui::playEffect("common/saw", 0.3f);
        blowUp();
        hitSaw();
    }
}

void Ball::sinkInto(const Object& hole) {
    // The flag is set first and the signal sent last, so listeners already find the ball sunk and
    // out of play. Only the look moves into the hole; the body stays where it was caught.
    cukurdeydi_ = true;
    setInPlay(false);
    tween::move(look_, hole.position(), 0.12f);
    tween::scale(look_, 0, 0.35f).ease(Ease::InQuad);
    dropped();
}

void Ball::blowUp() {
    store().set(sawKey(), 1);
    setInPlay(false);
    // Comes after setInPlay, so no tween is left running that could scale the look up again.
    look_.scaled(0);
    ui::playEffect("common/explosion", 0.3f);
    ui::burst(stagePosition(object()), ui::playerTint(player).top, 190);
    ui::burst(stagePosition(object()), white);
}

void Ball::returnToTee() {
    cukurdeydi_ = false;
    store().set(sawKey(), 0);
    object().get<Body>()->stop();
    object().setPosition(tee);
    // Cleared after the move, or the trail would streak from the old spot to the tee.
    object().get<Trail>()->clear();
    setInPlay(true);
    // Puts the look back on its body, undoing the slide into the hole, and grows it from nothing.
    tween::scale(look_.at(0, 0).scaled(0), 1, 0.3f).ease(Ease::OutBack);
}

void playerColliderManagerGame3::onContactEnter(const Contact& contact) {
    const std::string& tag = contact.other.tag;
    Glow* glow = contact.other.get<Glow>();
    if (contact.other.get<Ball>()) {
        if (!source_.isPlaying())
            source_.play(); // Also while effects are off.
        ball_.spin();
    } else if (tag.starts_with(bumperTag) && !bumperFlash_.running()) {
        ui::playEffect("common/boing", 0.3f);
        bumperFlash_ = run(sonsahne(glow));
    } else if (tag == propellerTag && !wallFlash_.running()) {
        ui::playEffect("common/whoosh", 0.025f);
        wallFlash_ = run(sonsahne(glow));
    } else if ((tag == wallTag || tag == soccer::tags::border) && !wallFlash_.running()) {
        knockOnWall();
        wallFlash_ = run(sonsahne(glow));
    }
}

void playerColliderManagerGame3::knockOnWall() const {
    constexpr std::array knocks{"common/knock", "common/wall", "common/bounce"};
    constexpr int choicesAlone = 5; // Two of them are silence.
    // Alone, the draw runs from 0 to 4: 0 to 2 pick a sound, 3 and 4 fall past the list and stay
    // silent. With several players it is fixed at 0, the first sound.
    if (const int knock = alone_ ? decorRng().below(choicesAlone) : 0; knock < std::ssize(knocks))
        ui::playEffect(knocks[knock], 0.3f);
    if (!alone_)
        ball_.spin();
}

dokunmaGame3::dokunmaGame3(Ball& ball, target::ScoreCard& card, Green& green)
    : ball_(ball), card_(card), green_(green) {
    ball.dropped.add([this] { run(puanefekt()); });
}

Routine dokunmaGame3::puanefekt() {
    constexpr float volume = 0.1f;
    const Tint tint = ui::playerTint(ball_.player);
    // Stays true until the score is booked, so that others can tell a point is still on its way.
    pointPending_ = true;
    green_.holedBy = ball_.player;
    ui::playEffect("common/sink", volume);
    ui::playEffect("common/coin", volume);
    ui::burst(stagePosition(object()), tint.light(), 240);
    ui::confetti(card_.object().root()).object().destroy(2.4f);
    target::flyPoints(1, tint, object(), card_.scoreText());

    co_await seconds(1);
    card_.setScore(card_.score() + 1);
    // Cleared before the signal, so listeners see the new score and nothing pending. The green
    // keeps its holder until the blink is over.
    pointPending_ = false;
    scored();
    co_await card_.blink(rgb(0x5A93FF), 3, volume);
    green_.holedBy = 0;
}

Golfer addGolfer(Scene& scene, int player, const target::Scoreboard& board, Green& green) {
    Object& piece = target::addPiece(scene, "ball" + std::to_string(player), ballHeft).hide();
    piece.setPosition(tee);
    // The ball comes first, since the other two components hold a reference to it and the scorer
    // subscribes to its drop.
    Ball& ball = piece.add<Ball>(player, board.solo());
    piece.add<playerColliderManagerGame3>(ball, board.solo());
    return {ball, piece.add<dokunmaGame3>(ball, board.card(player), green)};
}

} // namespace thistlecap::golf
