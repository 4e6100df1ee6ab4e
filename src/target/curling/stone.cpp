/*
 * Builds a player's stone and the finder that tells which rings it rests on. The finder stays
 * hidden while the stone slides; once shown, it clears the counts and adds one for each ring
 * trigger it enters. The counts live in the store under the rings' names, one set for all stones,
 * so only one finder may be at work at a time.
 */
#include "target/curling/stone.h"

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/render/line.h"
#include "engine/render/sprite.h"
#include "engine/store/store.h"
#include "soccer/core/look/sparks.h"
#include "soccer/core/pieces/contact_effects.h"
#include "target/common/table.h"
#include "ui/effects.h"
#include "ui/sound.h"
#include "ui/theme.h"

namespace thistlecap::curling {
namespace {

// A pull of two thirds carries it to the middle of the rings in about three seconds.
constexpr target::Heft stoneHeft{.radius = 1, .mass = 1.75f, .drag = 0.9f, .slowing = 1};
// A ring counts when its radius plus 0.5 reaches the stone's centre. At 3.2 from the middle the
// finder meets the 4.9 and 3 rings but not the 1.25 one: counts {1, 1, 0}, worth 50.
constexpr float finderRadius = 0.5f; // A ring must lie well under the stone, and not just graze it.

/// The sound and sparks of a stone that strikes something.
class Knocks : public Component {
    void onContactEnter(const Contact& contact) override {
        ui::playEffect("common/thud", 0.4f);
        soccer::throwSparks(contact);
    }
};

} // namespace

RingCounts dokunma::counts() {
    RingCounts met;
    for (int ring = 0; ring < ringCount; ++ring)
        met[ring] = store().getInt(ringNames[ring]);
    return met;
}

void dokunma::clearCounts() {
    for (const char* key : ringNames)
        store().set(key, 0);
}

void dokunma::onTriggerEnter(const Contact& contact) {
    // Contacts with other names, such as obstacles, leave the counts alone.
    for (const char* ring : ringNames)
        if (contact.other.name == ring)
            store().add(ring, 1);
}

Stone addStone(Scene& scene, int player) {
    constexpr float artWidth = 2.5f * stoneHeft.radius;
    const Tint tint = ui::playerTint(player);
    Object& stone = target::addPiece(scene, "stone " + std::to_string(player), stoneHeft).hide();
    stone.add<Trail>(1.5f * stoneHeft.radius, 0.9f, white.withAlpha(0.7f));
    stone.add<Knocks>();

    Object& look = stone.child("look");
    look.add<ui::PopIn>();
    look.add<Sprite>(Picture("curling/stone", tint), artWidth).order = target::order::pieces;
    // The body can't rotate, so only the handle twirls, drawn one order above the stone.
    Object& handle = look.child("handle").turned(25);
    handle.add<Sprite>(Picture("curling/handle", tint), artWidth).order = target::order::pieces + 1;
    auto& twirl = handle.add<soccer::Twirl>();
    stone.add<soccer::playerColliderManager>().donenalan = twirl;

    Object& finder = stone.child("sayibulucu").hide();
    finder.add<SphereCollider>(finderRadius).asTrigger();
    finder.add<dokunma>();

    auto& flick = stone.add<target::playerControllerGame2>();
    target::giveTo(player, flick, stoneHeft.radius);
    flick.look.color = ui::dusk;
    // The capture refers to the component itself, not to a local of this function, so it stays
    // valid after the return.
    flick.shot.add([&twirl] {
        twirl.start();
        ui::playEffect("common/slide", 0.3f, 0.6f);
    });
    return {flick, look, finder};
}

} // namespace thistlecap::curling
