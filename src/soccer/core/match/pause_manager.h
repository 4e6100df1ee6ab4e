#pragma once

#include "engine/widgets/button.h"
#include "soccer/core/match/formation_choice.h"
#include "soccer/core/match/game_manager.h"

namespace thistlecap::soccer {

/// Pauses, restarts and leaves a match, for its buttons and for the keys P, Escape and R.
class PauseManager : public Component {
public:
    explicit PauseManager(GlobalGameManager& manager) : manager_(manager) {}

    Ref<Object> pausePlane;              ///< Shown while paused.
    Ref<Button> restartButton;           ///< Greyed out while the match cannot be restarted.
    Ref<IngameFormation> formationPlane; ///< Closed on resuming.

    void PauseGame();
    void UnPauseGame();
    void togglePause();

    /// False once the match has counted for the tournament.
    bool canRestart() const;
    void restart();
    /// Resumes, and loads a scene.
    void leaveFor(std::string_view sceneName);

private:
    void onCreate() override;
    void onFrame() override;

    Ref<GlobalGameManager> manager_;
    bool isPaused_ = false;
    float savedTimeScale_ = 1;
};

} // namespace thistlecap::soccer
