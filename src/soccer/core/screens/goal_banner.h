#pragma once

#include "soccer/core/match/game_manager.h"

namespace thistlecap::soccer {

/// Sweeps "GOAL!" across the screen in the scorer's colour at each of a manager's goals.
void addGoalBanner(GlobalGameManager& manager);

} // namespace thistlecap::soccer
