/*
 * Registers one shared move function for two scenes, so both are played the same way.
 */
#include "driver/players/finisher.h"
#include "driver/players/pawn_checkers.h"

namespace thistlecap::finishers {

std::vector<Finisher> board_checkers_pawn() {
    return {{"Checkers1v1", pawn_checkers::playAMove}, {"Checkers4Players", pawn_checkers::playAMove}};
}

} // namespace thistlecap::finishers
