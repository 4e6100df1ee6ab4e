#include "tabletop/pong/paddles.h"

#include "engine/input/input.h"
#include "engine/input/picking.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scenes.h"
#include "tabletop/pong/rules.h"

namespace thistlecap::pong {
namespace {

/// Asks the fingers and not the button, so that a thumb can slide from one button to the other, and
/// can stay down while the scene reloads between points.
bool touched(const Object& button) {
    const std::vector<Finger>& fingers = input().fingers();
    return std::any_of(fingers.begin(), fingers.end(), [&button](const Finger& finger) {
        return !finger.ended() && pick(finger.position).object == &button;
    });
}

} // namespace

Paddle::Paddle(int player, const Object& upButton, const Object& downButton)
    : player_(player), upButton_(upButton), downButton_(downButton) {
    object().at(sideOf(player) * paddleColumn, 0.5f);
}

void Paddle::onFrame() {
    constexpr float playerSpeed = 10;
    constexpr float lowest = -4;
    constexpr float highest = 6;
    const auto way = static_cast<float>(touched(upButton_) - touched(downButton_));
    float& height = object().localPosition.y;
    height = std::clamp(height + way * playerSpeed * gameTime().delta, lowest, highest);

    if (player_ == 2 && input().keyPressed(Key::Escape)) {
        gameTime().scale = 1;
        scenes().load(0);
    }
}

} // namespace thistlecap::pong
