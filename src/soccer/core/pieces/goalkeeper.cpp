#include "soccer/core/pieces/goalkeeper.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "soccer/core/flick/flick.h"
#include "soccer/core/rules/turn_order.h"
#include "soccer/core/tags.h"

namespace thistlecap::soccer {
namespace {

constexpr float startDelay = 3;

// The keeper that moves by itself.
constexpr float moveSpeed = 1.2f; // Sweeps in a second.
constexpr float sweepReach = 4;

// The keeper that is dragged.
constexpr float lowest = -7;
constexpr float highest = 6;

} // namespace

bool GoalKeeperController::onDuty() const {
    const TurnState& state = manager_->state();
    const bool gliding = !object().get<Collider>()->enabled();
    return gameTime().sinceLoad >= startDelay && penalties_->kicker() != ownerOf(object().tag) && !gliding &&
           !state.goalHappened && !state.gameIsFinished;
}

void GoalKeeperController::onFrame() {
    if (!onDuty()) {
        sweep_.stop();
        grabbed_ = false;
    } else if (object().tag == tags::player1) {
        manualGoalkeeper();
    } else if (!sweep_.running()) {
        sweep_ = run(moveGoalkeeper());
    }
    if (penaltyHelperArrow)
        penaltyHelperArrow->setShown(onDuty() && !everGrabbed_);
}

/// One sweep, which always crosses to the other half of the goal.
Routine GoalKeeperController::moveGoalkeeper() {
    const float from = object().position().y;
    const float to = rng().between(0.f, sweepReach) * (from >= 0 ? -1.f : 1.f);
    for (float progress = 0; progress < 1;) {
        progress += gameTime().delta * moveSpeed;
        object().setPosition(Vec2(penaltyKickGKPosition.x, mix(from, to, smoothStep(progress))));
        co_await nextFrame();
    }
}

void GoalKeeperController::manualGoalkeeper() {
    const Mouse mouse = input().freeMouse();
    if (mouse.held && !grabbed_) {
        const auto hit = physics().raycast(Camera::main()->ray(mouse.position));
        grabbed_ = hit && hit->object == &object();
    }
    if (!grabbed_)
        return;

    everGrabbed_ = true;
    // The finger that keeps goal must not become a flick when the turn comes round.
    if (auto* flick = object().get<Flick>())
        flick->letGo();

    Vec3 place = penaltyKickGKPosition;
    if (mouse.held)
        place.y = std::clamp(Camera::main()->toWorld(mouse.position).y, lowest, highest);
    object().setPosition(place);
}

} // namespace thistlecap::soccer
