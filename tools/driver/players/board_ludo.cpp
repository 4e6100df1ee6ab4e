/*
 * Ties the "Ludo" scene to the move function in ludo.h.
 */
#include "driver/players/finisher.h"
#include "driver/players/ludo.h"

namespace thistlecap::finishers {

std::vector<Finisher> board_ludo() {
    return {{"Ludo", ludo::playAMove}};
}

} // namespace thistlecap::finishers
