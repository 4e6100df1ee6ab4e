/*
 * Answers a pointer over a pit with a sound and an outline, but only in TURN_START; an empty pit
 * has no stones to outline and gets one of two other sounds.
 */
#include "board/mancala/slot_select.h"

#include "engine/core/random.h"
#include "ui/sound.h"

namespace thistlecap::mancala {

void SlotSelect::onPointerEnter(const Pointer&) {
    constexpr float volume = 0.5f;
    constexpr std::array wrong{"common/denied", "common/pop-low"};
    if (!choosing())
        return;
    ui::playEffect(slot_.stones() > 0 ? "common/slide" : decorRng().pick(wrong), volume);
    slot_.outline(true, gameManager_.CanSelectSlot(slot_.number));
}

void SlotSelect::onPointerExit(const Pointer&) {
    if (choosing())
        slot_.outline(false);
}

} // namespace thistlecap::mancala
