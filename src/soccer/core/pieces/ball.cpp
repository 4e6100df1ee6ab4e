#include "soccer/core/pieces/ball.h"

#include "engine/animation/tween.h"
#include "engine/physics/contact.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "soccer/core/tags.h"
#include "ui/sound.h"

namespace thistlecap::soccer {
namespace {

constexpr float crawlSpeed = 0.5f;
constexpr float resizeTime = 1;

/// The way in which a ball that lies against a border is eased off it. The goal mouths are left free.
Vec3 awayFromBorders(Vec2 place) {
    Vec3 away{0};
    if (place.y < -9.8f || place.y > 7.8f)
        away.y = -glm::sign(place.y);
    if (std::abs(place.x) > 15.3f && (place.y > 2.7f || place.y < -4.7f))
        away.x = -glm::sign(place.x);
    return away;
}

} // namespace

BallManager::BallManager(GlobalGameManager& manager, BallFace& face)
    : manager_(manager), face_(face), body_(object().get<Body>()), trail_(object().get<Trail>()) {}

void BallManager::onFrame() {
    face_->roll(Vec2(body_->velocity) * gameTime().delta);
    checkForShootToGoal();
}

void BallManager::onStep() {
    const BallRules& rules = manager_->set.ball;
    body_->drag = body_->speed() < crawlSpeed ? rules.crawlDrag : rules.drag;
    if (const Vec3 away = awayFromBorders(object().position()); away != Vec3(0))
        body_->addForce(away * rules.edgePush);
}

// Only the flick of the side whose turn it is can be a shot on goal, and only once: the ball that lies near a
// goal when the turn passes, or comes back to it, counts for no one.
void BallManager::checkForShootToGoal() {
    constexpr float threshold = 8;

    TurnState& state = manager_->state();
    if (!state.mayPlay(state.whosTurn))
        return;
    const Object* gate = scene().findTagged(state.playersTurn() ? tags::opponentGoal : tags::playerGoal);
    if (gate && distance(gate->position(), object().position()) <= threshold)
        state.tallyOf(state.whosTurn).countShotOnGoal();
}

void BallManager::onContactEnter(const Contact& contact) {
    if (contact.other.tag == tags::post && (ui::effectsOn() || !manager_->set.ball.postObeysSfx))
        playSound("common/post", 0.8f);
    if (isTeamDisc(contact.other.tag) && !spin_.running())
        spin_ = run(fakeRotation());
}

Routine BallManager::fakeRotation() {
    constexpr float duration = 2.5f;
    constexpr float fastest = 900; // Degrees a second.

    for (float time = 0; time < duration && !manager_->state().goalHappened; time += gameTime().delta) {
        face_->spin(Vec3(1, 3, 1) / 3.f * fastest * (1 - time / duration) * gameTime().delta);
        co_await nextFrame();
    }
}

void BallManager::onTriggerEnter(const Contact& contact) {
    const std::string& tag = contact.other.tag;
    if (tag != tags::opponentGoal && tag != tags::playerGoal)
        return;
    const int scorer = tag == tags::opponentGoal ? 1 : 2;
    if (!manager_->managePostGoal(scorer))
        return;
    // A goal from one's own flick was a shot on goal, even one too quick to be seen coming.
    if (TurnState& state = manager_->state(); state.whosTurn == scorer)
        state.tallyOf(scorer).countShotOnGoal();
    if (manager_->set.ball.sinksInGoal)
        sink();
}

void BallManager::sink() {
    sunk_ = true;
    trail_->emitting = false;
    tween::scale(face_->object(), 0, resizeTime);
    if (manager_->fixture.mainMatch)
        body_->stop();
}

void BallManager::putBack(Vec3 spot) {
    body_->stop();
    object().setPosition(spot);
    trail_->clear();
    trail_->emitting = true;

    if (std::exchange(sunk_, false)) {
        tween::scale(face_->object(), 1, resizeTime).ease(Ease::OutBack);
        tween::shakePosition(face_->object(), {0.25f, 0.25f, 0}, 2, 3);
        reappeared();
    }
}

} // namespace thistlecap::soccer
