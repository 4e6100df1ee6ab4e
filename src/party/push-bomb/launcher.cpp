/*
 * Fires balls from a swinging barrel; a button press and a bot's timer both go through the same
 * method. One flag blocks shots during the rest after each ball, the other blocks them for good
 * once the launcher is blown up and also ends the bot's loop.
 */
#include "party/push-bomb/launcher.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "party/common/corner_game.h"
#include "party/push-bomb/arena.h"
#include "party/push-bomb/ball.h"
#include "party/push-bomb/bomb.h"

namespace thistlecap::push_bomb {
namespace {

constexpr float swing = 52;
constexpr float swingPeriod = 2.6f;
constexpr float restTime = 1;
constexpr float mountRadius = 0.6f;
constexpr float wreckRadius = 0.8f;
// A new ball starts 0.06 clear of the mount's collider, so the two do not overlap at the muzzle.
constexpr float muzzleReach = mountRadius + ballRadius + 0.06f;

constexpr float botFirstShot = 2;
// A wait below the rest of 1 second ends in a call that fires nothing; the bot then just draws
// another wait.
constexpr float botShortestWait = 0.5f;
constexpr float botLongestWait = 2.8f;

} // namespace

Launcher::Launcher(int player, bool botLook)
    : player_(player), botLook_(botLook), zone_(object().child("BombaAlanP" + std::to_string(player))),
      swivel_(object().child("swivel")), mount_(object().add<CircleCollider2D>(mountRadius)),
      look_(swivel_.add<LauncherLook>(player, botLook)) {
    zone_.add<CircleCollider2D>(zoneRadius).asTrigger();
    zone_.add<Zone>(player);
    addZoneLook(zone_, player);
    party::keepSwinging(swivel_, 0, swing, swingPeriod);
}

void Launcher::addforcebutton() {
    if (tekrarat_ || patladi_)
        return;
    tekrarat_ = true;
    after(restTime, [this] { tekrarat_ = false; });
    look_.fire(restTime);

    const Vec2 home = object().position();
    const Object& ball = scene().spawn("ball", [&](Object& made) {
        made.at(home + aim() * muzzleReach).add<asilkarakterYay>(player_, botLook_);
    });
    ball.get<asilkarakterYay>()->addforcebutton(home);
}

Routine Launcher::randomBullet() {
    co_await seconds(botFirstShot);
    while (!patladi_) {
        addforcebutton();
        co_await seconds(rng().between(botShortestWait, botLongestWait));
    }
}

void Launcher::blowUp() {
    patladi_ = true;
    zone_.hide();
    swivel_.hide();
    control->hide();
    // The mount's collider stays and grows from 0.6 to 0.8, so the wreck still blocks what rolls
    // into it.
    mount_.radius = wreckRadius;
    addWreckLook(object(), player_);
    addBlast(object().position());
}

void Launcher::standStill() {
    tween::stopAll(swivel_);
}

} // namespace thistlecap::push_bomb
