/*
 * Pauses and resumes by setting the shared game time scale to 0 or 1.
 */
#include "shell/pause_buttons.h"

#include "engine/scene/game_time.h"
#include "engine/scene/scenes.h"

namespace thistlecap::shell {

void PanelPause::Pausegame() {
    gameTime().scale = gameTime().scale == 0 ? 1 : 0;
}

void PanelPause::ResumeGame() {
    gameTime().scale = 1;
}

void restartcontbutton::sahnereset() {
    // Comes before the reload, so that the new scene does not start with time stopped.
    rseume();
    scenes().reload();
}

void restartcontbutton::resbut() {
    rseume();
    if (buttonres)
        buttonres->setEnabled(false);
}

void restartcontbutton::rseume() {
    gameTime().scale = 1;
}

} // namespace thistlecap::shell
