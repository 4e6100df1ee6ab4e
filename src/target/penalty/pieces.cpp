/*
 * Builds the ball and the kickers' discs and answers their collisions. The ball rolls its face,
 * caps its speed and, on entering the goal's trigger, freezes and raises scored; a disc raises
 * topadeydi when it touches the ball. The referee listens to both signals and calls returnToSpot
 * before the next kick, which undoes the freeze and the goal.
 */
#include "target/penalty/pieces.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/physics/contact.h"
#include "engine/render/camera.h"
#include "engine/render/line.h"
#include "engine/scene/game_time.h"
#include "soccer/core/look/disc_face.h"
#include "soccer/core/look/sparks.h"
#include "soccer/core/tags.h"
#include "target/common/table.h"
#include "target/penalty/pitch.h"
#include "ui/effects.h"
#include "ui/sound.h"

namespace thistlecap::penalty {
namespace {

// The hardest kick brings the ball to the goal in half a second, which a quick keeper can just answer.
constexpr target::Heft kickerHeft{.radius = 1.2f, .mass = 3, .drag = 2, .slowing = 6};
constexpr target::Heft ballHeft{.radius = ballRadius, .mass = 0.8f, .drag = 0.35f, .slowing = 1};

} // namespace

// The burst of a goal may still be waiting, so routines are stopped first; otherwise it would hide
// the face of a ball that is back in play. The trail is cleared after the move, or it would streak
// from the net to the spot.
void Golgirdi::returnToSpot() {
    stopRoutines();
    gololdu_ = false;
    body_.stop();
    body_.setKinematic(false);
    object().setPosition(ballSpot);
    object().get<Trail>()->clear();
    face_.object().hide().show();
}

void Golgirdi::onFrame() {
    face_.roll(Vec2(body_.velocity) * gameTime().delta);
}

void Golgirdi::onStep() {
    constexpr float topSpeed = 40; // A finger can swing the keeper far faster than any kick.
    body_.velocity = clampLength(body_.velocity, topSpeed);
}

void Golgirdi::onContactEnter(const Contact& contact) {
    if (contact.other.tag == soccer::tags::post) {
        ui::playEffect("common/post", 0.4f);
        soccer::throwSparks(contact);
    } else if (contact.other.tag == keeperTag) {
        ui::playEffect("common/thud", 0.5f);
        ui::burst(Camera::main()->toStage(contact.point), white);
    }
}

// A goal counts once, and a frozen ball cannot score: the referee freezes it on a miss. The flag
// is set before scored goes out, so a listener that asks gololdu() gets true.
void Golgirdi::onTriggerEnter(const Contact& contact) {
    if (contact.other.tag != goalTag || gololdu_ || body_.kinematic())
        return;
    gololdu_ = true;
    freeze();
    ui::playEffect("common/goal", 0.4f);
    run(GolgirdiTopPatladi());
    scored();
}

Routine Golgirdi::GolgirdiTopPatladi() {
    co_await seconds(1);
    ui::burst(stagePosition(object()), white, 160);
    face_.object().hide();
}

// The top spins on touching the ball, a piece tagged cpu or the border, the last without a sound;
// other contacts change nothing.
void playerColliderManagerGame1::onContactEnter(const Contact& contact) {
    const std::string& tag = contact.other.tag;
    if (tag == ballTag) {
        PlaySfx("common/kick");
        soccer::throwSparks(contact);
        topadeydi();
    } else if (tag == soccer::tags::cpu) {
        PlaySfx(decorRng().chance(0.5f) ? "common/clack" : "common/knock");
    } else if (tag != soccer::tags::border) {
        return;
    }
    donenalan_.start();
}

// A sound still playing is left to finish, so contacts in quick succession do not restart it.
void playerColliderManagerGame1::PlaySfx(const Clip& clip) {
    if (!source_.isPlaying())
        ui::playEffect(source_, clip);
}

Golgirdi& addBall(Scene& scene) {
    Object& ball = target::addPiece(scene, "ball", ballHeft).tagged(ballTag);
    ball.setPosition(ballSpot);
    ball.add<Trail>(1.6f * ballRadius, 0.22f, white.withAlpha(0.5f));
    auto& face = ball.child("face").add<soccer::BallFace>(ballRadius);
    face.order = target::order::pieces + 1;
    face.object().add<ui::PopIn>();
    return ball.add<Golgirdi>(face);
}

Kicker addKicker(Scene& scene, int player) {
    Object& disc = target::addPiece(scene, "Player" + std::to_string(player) + "SS", kickerHeft).hide();
    auto& face = disc.child("face").add<soccer::DiscFace>(ui::playerTint(player), kickerHeft.radius);
    face.object().add<ui::PopIn>();
    auto& flick = disc.add<target::playerControllerGame1>();
    target::giveTo(player, flick, kickerHeft.radius);
    return {flick, disc.add<playerColliderManagerGame1>(face.top().add<soccer::Twirl>())};
}

} // namespace thistlecap::penalty
