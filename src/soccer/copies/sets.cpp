#include "soccer/copies/sets.h"

#include "engine/physics/contact.h"
#include "soccer/core/pieces/contact_effects.h"
#include "soccer/core/tags.h"
#include "target/common/shooters.h"
#include "ui/sound.h"

namespace thistlecap::soccer {
namespace {

/// A disc of the Game2 set sounds when it meets the ball, and at nothing else.
class playerColliderManagerGame2 : public Component {
    void onContactEnter(const Contact& contact) override {
        if (contact.other.tag == tags::ball)
            ui::playEffect("common/kick", 0.7f);
    }
};

template <class Shooter>
void addShooter(Object& disc) {
    disc.add<Shooter>().selectionCircle = disc.findChild("selectionCircle");
}

} // namespace

void addPenaltyKicker(Object& disc) {
    addShooter<target::playerControllerGame1>(disc);
}

void addCurlingShooter(Object& disc) {
    addShooter<target::playerControllerGame2>(disc);
    disc.get<playerColliderManager>()->remove();
    disc.add<playerColliderManagerGame2>();
}

void addGolfShooter(Object& disc) {
    addShooter<target::playerControllerGame3>(disc);
    // No golf match gives the disc its own leave back, so the turn alone decides whether it may shoot.
    auto& shooter = *disc.get<target::playerControllerGame3>();
    shooter.shot.add([&shooter] { shooter.canShootpublic = true; });
}

} // namespace thistlecap::soccer
