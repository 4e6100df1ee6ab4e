/*
 * Reacts when a piece hits another or meets the water. The first touch of an edge zone sets
 * olmekapa, changes the score in the store and starts silmes, which lets the piece drift, burst
 * and vanish. The referee learns of the loss only through the stored score.
 */
#include "soccer/modes/knockout/piece.h"

#include "engine/animation/tween.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/store/store.h"
#include "soccer/core/keys.h"
#include "soccer/core/pieces/player_disc.h"
#include "soccer/core/tags.h"
#include "ui/effects.h"
#include "ui/screen.h"
#include "ui/sound.h"

namespace thistlecap::soccer {

void enemymant::onContactEnter(const Contact& contact) {
    if (ownerOf(contact.other.tag) != 0 && decorRng().below(4) != 3)
        ui::playEffect("common/clack", 0.3f);
}

void enemymant::onTriggerEnter(const Contact& contact) {
    // The tag is tested first, so only an edge zone sets the flag. Edge zones overlap at the
    // corners, and the flag keeps a piece that touches two of them from being counted twice.
    if (contact.other.tag != tags::edgeZone || std::exchange(olmekapa, true))
        return;
    play("common/sink");
    ui::burst(stagePosition(object()), ui::blue.light(), 150);
    if (tac)
        tac->picture = "soccer-modes/skull";
    count();
    run(silmes());
}

void enemymant::play(const Clip& clip) const {
    if (ui::effectsOn() || !obeysSfx)
        playSound(clip, 0.5f);
}

void enemymant::count() {
    const int owner = ownerOf(object().tag);
    // The rival scores: 3 - 1 = 2 and 3 - 2 = 1. A lone player's targets belong to player 2 and so
    // add to player 1's score, while losing the own piece gives player 2 a point.
    if (players_ <= 2) {
        store().add(keys::knockoutScore(3 - owner), 1);
        return;
    }
    store().add("VortlynOlmeSayiP" + std::to_string(owner), 1); // Pieces lost in all games so far.
    store().add(keys::knockoutScore(owner), -1);
}

Routine enemymant::silmes() {
    constexpr float waterDrag = 9;
    // Without its collider the drifting piece no longer gets in the way of those still in play.
    object().get<Collider>()->setEnabled(false);
    object().get<Body>()->drag = waterDrag;
    object().get<playerController>()->setEnabled(false);
    object().findChild("selectionCircle")->hide();

    tween::finishAll(face_.object()); // It may still be shaking from a hit.
    tween::scale(face_.object(), 0.7f, 0.3f);
    tween::color(face_, rgb(0xA9C4F0), 0.3f);
    Drawing& ripple = ui::drawing(object(), "Efekt1", [](Painter& painter) {
        painter.ring({0, 0}, 0.8f, 0.08f, white);
    });
    tween::scale(ripple.object(), 1.9f, 0.9f).loops(Tween::forever);
    tween::fade(ripple, 0, 0.9f).loops(Tween::forever);
    co_await seconds(3.82f);

    ripple.object().hide();
    tween::scale(face_.object(), 0, 0.18f).ease(Ease::InBack);
    ui::burst(stagePosition(object()), face_.tint.top);
    play("common/burst");
    object().destroy(0.18f);
}

} // namespace thistlecap::soccer
