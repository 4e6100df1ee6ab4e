#pragma once

#include "board/mancala/game_manager.h"

namespace thistlecap::mancala {

/// Takes a pit's taps, and outlines its stones while a pointer is over it.
class SlotSelect : public Component {
public:
    SlotSelect(Slot& slot, GameManager& gameManager) : slot_(slot), gameManager_(gameManager) {}

private:
    void onPointerEnter(const Pointer&) override;
    void onPointerExit(const Pointer&) override;
    void onPointerClick(const Pointer&) override { gameManager_.OnSlotClick(slot_.number); }

    bool choosing() const { return gameManager_.state() == GameManager::GameState::TURN_START; }

    Slot& slot_;
    GameManager& gameManager_;
};

} // namespace thistlecap::mancala
