#pragma once

#include "soccer/core/flick/flick.h"
#include "soccer/core/match/game_manager.h"

namespace thistlecap::soccer {

/// The flick control of a person's disc, whose tag names its owner. It may be played on its owner's
/// turn, counts the flick and reports it to the manager.
class playerController : public Flick {
public:
    /// `selectionCircle` is the ring that shows while the disc may be played.
    playerController(GlobalGameManager& manager, Object& selectionCircle);

    void onFrame() override;

private:
    bool mayShoot() const override;
    bool aimFrozen() const override;
    std::optional<TeamSettings> team() const override;
    void onPull() override { manager_->state().deydi = aiming(); }
    void onCancel() override;
    void onShot(float power) override;

    int owner() const;
    bool ringed() const;

    Ref<GlobalGameManager> manager_;
    Ref<Object> selectionCircle_;
    bool justShot_ = false;
};

} // namespace thistlecap::soccer
