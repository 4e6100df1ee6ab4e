#pragma once

#include "engine/scene/scene.h"
#include "soccer/core/match/pause_manager.h"

// The panels of a match scene, with the buttons that open them.
namespace thistlecap::soccer {

/// The pause button and its panel, whose "Menu" leads to `menuScene`.
void addPauseControls(Scene& scene, Object& hud, PauseManager& pause, const char* menuScene);

/// A formation button for each person, and the panel that they open.
void addFormationControls(Scene& scene, Object& hud, PauseManager& pause, int people);

/// The banner that names the winner, and then the panel with the statistics and the ways on.
void addResultPanel(Scene& scene, GlobalGameManager& manager, PauseManager& pause);

} // namespace thistlecap::soccer
