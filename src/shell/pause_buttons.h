#pragma once

#include "engine/widgets/button.h"

namespace thistlecap::shell {

/// Stops and restarts game time, for a pause button.
class PanelPause : public Component {
public:
    /// Pauses; or resumes, if the game is paused.
    void Pausegame();
    /// Resumes.
    void ResumeGame();
};

/// What restart and resume buttons do.
class restartcontbutton : public Component {
public:
    Ref<Button> buttonres; ///< The button that `resbut` disables, if any.

    /// Scene reset: resumes, and reloads the running scene.
    void sahnereset();
    /// Resumes, and disables `buttonres`.
    void resbut();
    /// Resumes.
    void rseume();
};

/// The same, with no button to disable.
using restartcontbutton1 = restartcontbutton;

} // namespace thistlecap::shell
