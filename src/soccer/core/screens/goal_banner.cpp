/*
 * Builds a fresh banner at each goal, slides it in, holds it and slides it out, after which it
 * destroys itself. Nothing is kept between goals, so banners that overlap do not disturb each
 * other.
 */
#include "soccer/core/screens/goal_banner.h"

#include "engine/animation/tween.h"
#include "soccer/core/look/ball_face.h"
#include "soccer/core/pulses.h"
#include "soccer/core/tags.h"
#include "ui/effects.h"
#include "ui/paint.h"
#include "ui/screen.h"

namespace thistlecap::soccer {
namespace {

constexpr float entry = 30;      // Where the banner starts, in table units...
// The banner starts 30 * 64 = 1920 to the right of the centre.
constexpr float stageUnits = 64; // ...each this long on the stage, which hides it on the widest screen.

void dressBanner(Object& banner, Tint tint) {
    banner.turned(4).add<Drawing>([tint](Painter& painter) {
        ui::paintGlossySlab(painter, {.size = {1100, 260}}, 70, tint, 18);
    });
    ui::label(banner, "GOAL!", {0, 0}, {.size = 200, .color = ui::cream.top, .shadow = ui::ink});
    // At speed 2 a beat lasts 0.1 + 0.09 + 0.25 + 0.2 = 0.64 s, against 0.98 s at speed 1.
    for (const float x : {-415.f, 415.f})
        banner.child("football")
            .at(x, 0)
            .add<BallFace>(74.f)
            .object()
            .add<HeartBeatAnimationEffect>(1.15f, 2.f);
}

void slideAcross(Object& banner, float exit) {
    constexpr float slide = GlobalGameManager::bannerSlide;
    banner.at(entry * stageUnits, 0);
    tween::moveAxis(banner, 0, 0, slide).ease(Ease::InOutSine);
    // Both moves are on the same axis, so the second waits until the first and the hold are over.
    // The banner lives for two slides and one hold.
    tween::moveAxis(banner, 0, exit * stageUnits, slide)
        .ease(Ease::InOutSine)
        .delay(slide + GlobalGameManager::bannerHold)
        .onComplete([&banner] { banner.destroy(); });
}

} // namespace

void addGoalBanner(GlobalGameManager& manager) {
    Object& layer = ui::canvas(scene(), "Goals", ui::order::effects);
    manager.goalScored.add(layer, [&layer, exit = manager.set.bannerExit](int scorer) {
        const Tint tint = ui::playerTint(scorer);
        Object& banner = layer.child("goalPlane");
        dressBanner(banner, tint);
        slideAcross(banner, exit);
        // Without a ball in the scene the banner still runs, only without its burst.
        if (const Object* ball = scene().findTagged(tags::ball))
            ui::burst(stagePosition(*ball), tint.light(), 240);
    });
}

} // namespace thistlecap::soccer
