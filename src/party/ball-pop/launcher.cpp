/*
 * Fires a random ball, cools down for a second, then counts the reload time down frame by frame
 * before the next shot.
 */
#include "party/ball-pop/launcher.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/scene/game_time.h"
#include "shell/countdown.h"

#include <fmt/core.h>

namespace thistlecap::ball_pop {
namespace {

constexpr float push = 20;
constexpr float coolDown = 1;
constexpr Vec3 muzzle{0.048f, 0, 0};
constexpr float ballScale = 0.5f;

} // namespace

void Launcher::onFrame() {
    // The first delay runs on during the countdown; only the shot itself waits for its end.
    if (patlamatimer1_ > 0)
        patlamatimer1_ -= gameTime().delta;
    else if (!bombstop && !tekrarat_ && (!kind_.waitsForCountdown || shell::GeriSayimAudio::GerisayimBitti()))
        run(addforcebutton());
}

Routine Launcher::addforcebutton() {
    tekrarat_ = true;
    Object& ball = scene().spawn("ball", rng().pick(Bullet_)).at(object().toWorld(muzzle)).scaled(ballScale);
    ball.name = fmt::format("{} Color{}", object().name, ++sayis_);
    ball.get<Body>()->addImpulse(object().right() * push);
    tween::punchPosition(object(), object().right() * -0.35f, 0.25f, 4);

    co_await seconds(coolDown);
    tekrarat_ = false;
    // With the second of cooling down, a reload of 1.3 s puts shots about 2.3 s apart.
    patlamatimer1_ = kind_.reloadTime;
}

} // namespace thistlecap::ball_pop
