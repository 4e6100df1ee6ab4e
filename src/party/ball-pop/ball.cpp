/*
 * Pops a ball when a ray from a free finger hits it, and scores the pop. Each frame tests the
 * fingers until the ball is popped or locked; `pop` then bursts it, and counts it unless the board
 * is frozen. The end of a won solo game takes another way in, a routine that shows the same burst
 * but counts nothing.
 */
#include "party/ball-pop/ball.h"

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "ui/effects.h"
#include "ui/sound.h"

#include <fmt/core.h>

namespace thistlecap::ball_pop {
namespace {

constexpr float popVolume = 0.5f;
constexpr float lingersFor = 1.1f;
/// Each player's pop has its own note of one chord.
constexpr std::array popPitches{1.f, 1.26f, 1.5f, 0.75f};

} // namespace

void TouchContBomb::onFrame() {
    if (!locked_ && !deydi_ && isTouched())
        pop();
}

bool TouchContBomb::isTouched() const {
    for (const Finger& finger : input().freeFingers())
        if (const auto hit = physics().raycast(Camera::main()->ray(finger.position));
            hit && hit->object == &object())
            return true;
    return false;
}

void TouchContBomb::pop() {
    // The object stays for 1.1 s after this, so the flag tells the referee to pass over it.
    deydi_ = true;
    burst();
    object().destroy(lingersFor);
    // Once time is up a pop is only for show, so that the chips keep the scores of the result.
    if (board_.frozen())
        return;
    const int change = board_.countPop(HangiRenk, bombavar);
    // A bomb on a score of 0 takes nothing, so no number floats up.
    if (change == 0)
        return;
    // The number faces whoever gets it, as their score does.
    const float facing = eulerAngles(board_.chip(HangiRenk).object().rotation()).z;
    ui::floatText(fmt::format("{:+}", change), stagePosition(object()), ui::playerTint(HangiRenk).light(),
                  facing);
}

void TouchContBomb::lock() {
    locked_ = true;
    object().get<Body>()->setKinematic(true);
}

Routine TouchContBomb::P1modeEkstraFinalPatlama() {
    deydi_ = true;
    co_await seconds(0.1f);
    burst();
    tween::punchScale(board_.chip(1).object(), Vec3(0.1f), 0.4f);
}

void TouchContBomb::burst() {
    lock();
    object().get<SphereCollider>()->setEnabled(false);
    // A wobble from touching another ball may still be scaling the look, and would pull against
    // the tween below.
    tween::stopAll(look_);
    tween::scale(look_, 1.35f, 0.06f).onComplete([this] { look_.hide(); });
    const Vec2 place = stagePosition(object());
    if (bombavar) {
        ui::burst(place, ui::yellow.top, 260);
        ui::burst(place, ui::red.top, 170);
        tween::shakePosition(Camera::main()->object(), {0.25f, 0.25f, 0}, 0.35f, 24);
        ui::playEffect("common/explosion", popVolume);
    } else {
        ui::burst(place, ui::playerTint(HangiRenk).top, 130);
        ui::playEffect("common/pop", popVolume, popPitches[HangiRenk - 1]);
    }
}

void TouchContBomb::onTriggerEnter(const Contact& contact) {
    // Leaving the table costs nothing: the ball goes without passing through `pop`.
    if (contact.other.name == borderName) {
        object().destroy();
    } else if (contact.other.tag == ballTag) {
        tween::punchScale(look_, {0.12f, -0.12f, 0}, 0.5f, 6);
        if (Particles* sparks = object().get<Particles>())
            sparks->play();
    }
}

} // namespace thistlecap::ball_pop
