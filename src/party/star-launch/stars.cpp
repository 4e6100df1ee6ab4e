/*
 * Puts a level's stars on the stage, refills them after pickups, and runs the bonus star's single
 * appearance. RandomYildiz starts both: the bonus star follows its own routine, while ordinary
 * stars come from addStar through timers. A pickup reaches onFrame only as the yildizCikar flag,
 * which is cleared as it is read.
 */
#include "party/star-launch/stars.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "party/common/corner_game.h"
#include "party/star-launch/art.h"
#include "ui/effects.h"
#include "ui/sound.h"

namespace thistlecap::star_launch {
namespace {

/// The first stars wait for "Go!", so that an early launch gains nothing.
constexpr float firstStarsDelay = 2;
constexpr float newStarDelay = 6;
constexpr float bonusRadius = 0.5f;
constexpr float bonusLife = 5;

} // namespace

void RandomYildiz::onStart() {
    object().child("bonus star").at(rng().pick(level_.bonusPlaces)).add<puan3xcikma>();
    after(firstStarsDelay, [this] {
        for (Vec2 place : level_.stars)
            addStar(place);
    });
}

void RandomYildiz::onFrame() {
    if (!std::exchange(yildizCikar, false))
        return;
    // The spawn point is read when the timer fires, not when it is set, so overlapping waits still
    // take successive points: with three, 0, 1, 2, 0. The level needs at least one.
    after(newStarDelay, [this] {
        addStar(level_.spawnPoints[yildizcikansayi_]);
        yildizcikansayi_ = (yildizcikansayi_ + 1) % level_.spawnPoints.size();
        ui::playEffect("common/sparkle", 0.15f);
    });
}

void RandomYildiz::addStar(Vec2 place) {
    Object& star = object().child("star").at(place).tagged(starTag);
    star.add<CircleCollider2D>(starRadius).asTrigger();
    Object& look = addStarLook(star);
    look.add<ui::PopIn>();
    party::keepSwinging(look, 0, 12, 2.2f);
}

puan3xcikma::puan3xcikma()
    : portal_(addPortalLook(object()).scaled(0)), yildizi_(addBonusLook(object()).scaled(0)),
      collider_(object().tagged(bonusStarTag).add<CircleCollider2D>(bonusRadius).asTrigger()) {
    // Touches count only once live() turns this on, 2 seconds after its sound: 0.75 + 0.5 + 0.75.
    collider_.setEnabled(false);
    party::keepSpinning(portal_, -300);
}

Routine puan3xcikma::live() {
    co_await seconds(static_cast<float>(rng().between(4, 7)));
    ui::playEffect("common/power-up", 0.15f);
    tween::scale(portal_, 0.6f, 0.75f);
    co_await seconds(0.75f);
    tween::scale(yildizi_, 1.25f, 0.75f);
    // Shorter than the star's 0.75 of growth, so the portal begins to close while the star still
    // grows.
    co_await seconds(0.5f);
    tween::scale(portal_, 0, 0.75f);
    co_await seconds(0.75f);

    collider_.setEnabled(true);
    party::keepSwinging(yildizi_, 0, 16, 0.7f);
    co_await seconds(bonusLife);
    ui::burst(stagePosition(object()), ui::thistle.top, 150);
    object().hide();
}

} // namespace thistlecap::star_launch
