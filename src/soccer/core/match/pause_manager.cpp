/*
 * Pausing works through the game's time scale and the listener's volume, which are not part of
 * this component. Leaving or restarting therefore resumes first, so that the next scene does not
 * begin frozen and silent.
 */
#include "soccer/core/match/pause_manager.h"

#include "engine/audio/listener.h"
#include "engine/input/input.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scenes.h"

namespace thistlecap::soccer {

void PauseManager::onCreate() {
    // Not paused yet, but this hides the panels and sets the time scale to 1, the initial
    // `savedTimeScale_`.
    UnPauseGame();
}

void PauseManager::onFrame() {
    if (input().keyPressed(Key::P) || input().keyReleased(Key::Escape))
        togglePause();
    if (input().keyPressed(Key::R))
        restart();
}

void PauseManager::PauseGame() {
    // A second pause would save the scale of 0, and resuming would then leave the game frozen.
    if (isPaused_)
        return;
    isPaused_ = true;
    savedTimeScale_ = std::exchange(gameTime().scale, 0);
    listener().volume = 0;
    if (pausePlane)
        pausePlane->show();
    // Asked at each pause, since the answer can change once the match is decided.
    if (restartButton)
        restartButton->interactable = canRestart();
}

void PauseManager::UnPauseGame() {
    isPaused_ = false;
    gameTime().scale = savedTimeScale_;
    listener().volume = 1;
    if (pausePlane)
        pausePlane->hide();
    if (formationPlane)
        formationPlane->close();
}

void PauseManager::togglePause() {
    if (isPaused_)
        UnPauseGame();
    else
        PauseGame();
}

bool PauseManager::canRestart() const {
    return !manager_->result() || !manager_->result()->tournament;
}

void PauseManager::restart() {
    if (canRestart())
        leaveFor(scenes().name());
}

void PauseManager::leaveFor(std::string_view sceneName) {
    UnPauseGame();
    scenes().load(sceneName);
}

} // namespace thistlecap::soccer
