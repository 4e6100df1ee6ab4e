/*
 * Moves the bomb, burns a fuse for each zone it touches and ends it in one explosion. Zone
 * triggers add and remove fuses, onStep counts them down and passes the progress to the look, and
 * explode() shuts the bomb off before it signals.
 */
#include "party/push-bomb/bomb.h"

#include "engine/animation/tween.h"
#include "engine/scene/game_time.h"
#include "party/push-bomb/arena.h"
#include "ui/sound.h"

namespace thistlecap::push_bomb {
namespace {

constexpr BodySettings2D build{.mass = 11, .drag = 0.85f, .gravity = false, .frozenRotation = true};
/// Outside the zones the floor is a shallow dish, so that no bomb comes to rest where nobody can hit it.
/// This is its pull, for each unit from its hollow.
constexpr float dishPull = 0.2f;

} // namespace

ColorChange::ColorChange(Vec2 hollow)
    : hollow_(hollow), body_(object().tagged(bombTag).add<Body2D>(build)),
      collider_(object().add<CircleCollider2D>(bombRadius).madeOf({.bounce = 0.4f, .friction = 0})),
      anases_(object().add<AudioSource>()), look_(object().child("look").add<BombLook>()) {}

void ColorChange::onStart() {
    // Only the look grows from nothing; the collider has its full size at once.
    tween::scale(look_.object().scaled(0), 1, 1).ease(Ease::OutBounce);
    after(0.75f, [] { ui::playEffect("common/thud", 0.85f); });
}

void ColorChange::onStep() {
    if (patlamatimer_.empty())
        body_.addForce(dishPull * body_.mass * (hollow_ - Vec2(object().position())));
    look_.burnt = 0;
    for (auto& [player, left] : patlamatimer_) {
        if (left <= 0)
            return explode(player);
        left -= GameTime::step;
        // The most advanced fuse is shown: 0.3 s left gives 0.75.
        look_.burnt = std::max(look_.burnt, 1 - left / fuseTime);
    }
}

void ColorChange::onTriggerEnter(const Contact& contact) {
    if (const Zone* zone = contact.other.get<Zone>()) {
        // Coming back into a zone starts a full fuse again.
        patlamatimer_[zone->player] = fuseTime;
        ui::playEffect(anases_, "common/fuse", 0.5f);
    }
}

void ColorChange::onTriggerExit(const Contact& contact) {
    if (const Zone* zone = contact.other.get<Zone>()) {
        patlamatimer_.erase(zone->player);
        anases_.stop();
    }
}

void ColorChange::explode(int player) {
    // Disabled first, so that no later step can explode it again during the second before removal.
    setEnabled(false);
    collider_.setEnabled(false);
    body_.setKinematic(true);
    anases_.stop();
    look_.object().hide();
    addBlast(object().position());
    ui::playEffect("common/explosion", 0.5f);
    object().destroy(1);
    exploded(player);
}

} // namespace thistlecap::push_bomb
