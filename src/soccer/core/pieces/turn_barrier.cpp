/*
 * Each frame moves the trigger to its depth for the current turn, while a disc's entry sets the
 * flag that takes it out.
 */
#include "soccer/core/pieces/turn_barrier.h"

#include "engine/physics/contact.h"
#include "soccer/core/tags.h"
#include "soccer/core/turn_state.h"

namespace thistlecap::soccer {

void TurnBarrier::onFrame() {
    const bool onTurn = turnState().playersTurn() == (side_ == 1);
    // Cleared off turn, so the barrier returns for the side's next turn.
    entered_ = entered_ && onTurn;
    object().setPosition(Vec3(Vec2(object().position()), onTurn && !entered_ ? inPlay : outOfPlay));
}

void TurnBarrier::onTriggerEnter(const Contact& contact) {
    if (contact.other.tag == (side_ == 1 ? tags::player1 : tags::player2))
        entered_ = true;
}

} // namespace thistlecap::soccer
