/*
 * Runs the balls of the ball challenge, which change owner as they cross the floor. A ball that
 * enters another player's zone goes through handTo, which switches everything that depends on the
 * owner together; the zone then lights up. Contacts only make sounds and effects, and the last
 * class reacts to balls by their tag.
 */
#include "soccer/modes/ball-challenge/ball.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/physics/contact.h"
#include "shell/countdown.h"
#include "soccer/core/look/sparks.h"
#include "soccer/core/tags.h"
#include "ui/effects.h"
#include "ui/screen.h"
#include "ui/sound.h"

namespace thistlecap::soccer {
namespace {

constexpr FlickRules firstPlayersFlick{};
constexpr FlickRules othersFlick{.weakest = 15, .strongest = 19};

float anyPitch() {
    return decorRng().pick(std::array{0.9f, 1.f, 1.12f});
}

} // namespace

void Zone::flash() {
    glow_ = 1;
    // The glow jumps to 1 and fades to 0 in 0.3 seconds. In draw, that takes the floor from half
    // the player's colour back to 0.3 of it.
    tween::field(*this, glow_, 0, 0.3f).ease(Ease::InQuad);
}

void Zone::draw(Painter& painter) const {
    const Color own = ui::playerTint(player).top;
    painter.box({.size = floorSize_}, 0.6f, mix(ui::night, own, 0.3f + 0.2f * glow_));
    painter.boxOutline({.size = floorSize_ - 1.f}, 0.5f, 0.12f, own.withAlpha(0.5f));
}

puanlamasistemi::puanlamasistemi(int owner)
    : Flick({}, {.pieceRadius = challengeBallRadius}),
      face_(object().add<Sprite>(Picture(), Vec2(2.16f * challengeBallRadius))) {
    // The sprite was made with an empty picture; this call gives it its first one, along with the
    // tag and the rules.
    handTo(owner);
}

void puanlamasistemi::handTo(int player) {
    letGo(); // The finger that held it was the last owner's.
    owner_ = player;
    // Players count from 1, the tags from 0.
    object().tag = ballTags[player - 1];
    rules = player == 1 ? firstPlayersFlick : othersFlick;
    face_.picture = Picture("common/smiling-ball", ui::playerTint(player));
}

bool puanlamasistemi::mayShoot() const {
    return shell::GeriSayimAudio::GerisayimBitti();
}

void puanlamasistemi::onShot(float) {
    ui::playEffect("common/flick", 0.3f);
}

void puanlamasistemi::onTriggerEnter(const Contact& contact) {
    Zone* zone = contact.other.get<Zone>();
    // A ball in its owner's zone changes nothing, so it neither flashes nor scores a sound again.
    if (!zone || zone->player == owner_)
        return;
    handTo(zone->player);
    zone->flash();
    ui::playEffect("common/point", 0.3f);
    // This comes after handTo, so the burst has the new owner's colour.
    ui::burst(stagePosition(object()), ui::playerTint(owner_).top);
}

void puanlamasistemi::onContactEnter(const Contact& contact) {
    if (contact.other.tag == tags::border) {
        ui::playEffect("common/wall", 0.2f, anyPitch());
    } else if (contact.other.tag == tags::edgeZone) {
        ui::playEffect("common/boing", owner_ == 1 ? 0.2f : 0.3f);
        throwSparks(contact);
    } else {
        ui::playEffect("common/clack", 0.1f, anyPitch());
    }
}

void TemasBallChanggle::onContactEnter(const Contact& contact) {
    constexpr std::array colors{0xFDA10D, 0xE32E2B, 0x8E3CFA, 0x2BA7E3, 0x59FF73, 0xFF6E59, 0xFD56AB};
    // Only balls of players 1 and 2 set it off.
    if (contact.other.tag != ballTags[0] && contact.other.tag != ballTags[1])
        return;
    tween::shakeScale(Cubuk_.object(), {0.04f, 0.5f, 0}, 0.6f, 5);
    Cubuk_.color = rgb(decorRng().pick(colors));
}

} // namespace thistlecap::soccer
