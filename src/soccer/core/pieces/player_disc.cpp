/*
 * Ties the flick control to the rules of the match. The base class asks these overrides whether
 * the disc may shoot and whether its aim is frozen, and tells them of a pull, a cancel or a shot.
 * The answers come from the manager's turn state, which the discs share.
 */
#include "soccer/core/pieces/player_disc.h"

#include "engine/input/input.h"
#include "soccer/core/tags.h"
#include "ui/sound.h"

namespace thistlecap::soccer {

playerController::playerController(GlobalGameManager& manager, Object& selectionCircle)
    : Flick(manager.set.flick), manager_(manager), selectionCircle_(selectionCircle) {}

void playerController::onFrame() {
    Flick::onFrame();
    selectionCircle_->setShown(ringed());
}

int playerController::owner() const {
    return ownerOf(object().tag);
}

bool playerController::ringed() const {
    // The pull of one disc sets deydi in the shared state, so in a knockout it hides the rings of
    // the others too.
    if (manager_->fixture.knockout && manager_->state().deydi)
        return false;
    // In the main match only this disc's own ring goes, while it is aimed and for two seconds
    // after its shot.
    if (manager_->fixture.mainMatch && (aiming() || justShot_))
        return false;
    return manager_->state().mayPlay(owner());
}

bool playerController::mayShoot() const {
    return manager_->state().canShoot && manager_->state().mayPlay(owner());
}

bool playerController::aimFrozen() const {
    return manager_->set.flagship && input().fingers().size() > 1;
}

std::optional<TeamSettings> playerController::team() const {
    return teamOf(owner());
}

void playerController::onCancel() {
    // A disc that may not shoot leaves the shared flag as it is.
    if (mayShoot())
        manager_->state().deydi = false;
}

void playerController::onShot(float power) {
    constexpr float ringReturns = 2;

    if (manager_->set.launchVolume > 0)
        ui::playEffect("common/flick", manager_->set.launchVolume);
    if (manager_->fixture.knockout && owner() == 1)
        ui::playEffect("common/whoosh", 0.3f);
    justShot_ = true;
    after(ringReturns, [this] { justShot_ = false; });

    // Cleared before the manager is told, so mayShoot() is then false for the owner's other discs
    // as well, until canShoot is set again.
    manager_->state().canShoot = false;
    manager_->state().countFlick(owner(), power);
    manager_->managePostShoot(owner());
}

} // namespace thistlecap::soccer
