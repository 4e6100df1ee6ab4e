/*
 * Blasts a block when it is touched, when it falls into the death area, or after a random delay
 * once its player's crumble key is 1. All three ways lead to Patlat, which takes effect only once.
 */
#include "party/falling-blocks/block.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/drawing.h"
#include "engine/render/particles.h"
#include "engine/store/store.h"
#include "party/falling-blocks/keys.h"
#include "ui/sound.h"

namespace thistlecap::falling_blocks {

void PatlatmaSystem::onFrame() {
    if (crumbling_ || store().getInt(crumbleKeys[player_ - 1]) != 1)
        return;
    // Set at once, so that later frames do not start another delay while the key stays 1.
    crumbling_ = true;
    after(rng().between(0.75f, 1.75f), [this] { Patlat(); });
}

void PatlatmaSystem::onTriggerEnter(const Contact& contact) {
    if (contact.other.name == deathAreaName)
        Patlat();
}

void PatlatmaSystem::Patlat() {
    constexpr float debrisLasts = 0.75f;
    if (std::exchange(blasted_, true))
        return;
    for (BoxCollider* collider : object().getAll<BoxCollider>())
        collider->setEnabled(false);
    // Held in place, the hidden block does not go on falling while its debris flies.
    object().get<Body>()->setKinematic(true);
    object().get<Drawing>()->setEnabled(false);
    object().get<Particles>()->play();
    if (store().getInt(quietBlocksKey) != 1)
        ui::playEffect("common/burst", 0.45f, decorRng().between(0.9f, 1.2f));
    object().destroy(debrisLasts);
}

} // namespace thistlecap::falling_blocks
