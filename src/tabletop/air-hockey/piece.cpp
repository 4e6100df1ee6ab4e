/*
 * Freezes and frees a piece when pause messages arrive, ignoring repeats, so that each hook runs
 * once per change of state.
 */
#include "tabletop/air-hockey/piece.h"

namespace thistlecap::air_hockey {

Routine Piece::unpaused() const {
    while (gamePause_)
        co_await nextFrame();
}

void Piece::onMessage(std::string_view message) {
    if (message == pauseMessage && !gamePause_) {
        gamePause_ = true;
        onPause();
    } else if (message == resumeMessage && gamePause_) {
        gamePause_ = false;
        onResume();
    }
}

} // namespace thistlecap::air_hockey
