/*
 * Runs one ball from launch to burst. The owner places it and then calls addforcebutton; hitting
 * the bomb or reaching the end of its flight time leads to the same burst, while walls and other
 * balls only make a sound or sparks.
 */
#include "party/push-bomb/ball.h"

#include "party/common/corner_game.h"
#include "party/push-bomb/arena.h"
#include "party/push-bomb/bomb.h"
#include "ui/effects.h"
#include "ui/sound.h"

namespace thistlecap::push_bomb {
namespace {

constexpr BodySettings2D build{.mass = 2.5f, .drag = 0.35f, .gravity = false, .frozenRotation = true};
constexpr Surface rubber{.bounce = 0.6f, .friction = 0};
constexpr float launchImpulse = 35;
constexpr float flightTime = 3.06f;

} // namespace

asilkarakterYay::asilkarakterYay(int player, bool botLook)
    : player_(player), body_(object().tagged("p" + std::to_string(player)).add<Body2D>(build)),
      collider_(object().add<CircleCollider2D>(ballRadius).madeOf(rubber)),
      look_(addBallLook(object(), player, botLook)),
      trail_(object().add<Trail>(1.6f * ballRadius, 0.22f, ui::playerTint(player).top.withAlpha(0.7f))) {}

void asilkarakterYay::addforcebutton(Vec2 homePoint) {
    // The ball must already stand away from homePoint, since the line between them gives the
    // direction. An impulse of 35 on a mass of 2.5 starts it at 14 units a second.
    body_.addImpulse(unit(Vec2(object().position()) - homePoint) * launchImpulse);
    ui::playEffect("common/boing", 0.4f);
    after(flightTime, [this] { burst(); });
}

// Solid contacts are told after they are solved, so the bomb has had its push before the ball bursts.
void asilkarakterYay::onContactEnter(const Contact& contact) {
    if (auto* bomb = contact.other.get<ColorChange>()) {
        party::playVaried("common/knock", 0.5f);
        bomb->paint(ui::playerTint(player_));
        burst();
    } else if (contact.other.tag == borderTag) {
        party::playVaried("common/wall", 0.5f);
    } else if (contact.other.get<asilkarakterYay>()) {
        ui::burst(stagePosition(object()), white, 50);
        ui::playEffect("common/clack", 0.5f);
    }
}

void asilkarakterYay::burst() {
    // Cancels the flight timer. Without this, a ball that hit the bomb at 2.5 s would burst again
    // at 3.06 s, before its removal at 3.3 s.
    stopRoutines();
    ui::burst(stagePosition(object()), ui::playerTint(player_).top, 70);
    look_.hide();
    trail_.emitting = false;
    body_.setKinematic(true);
    collider_.setEnabled(false);
    object().destroy(0.8f);
}

} // namespace thistlecap::push_bomb
