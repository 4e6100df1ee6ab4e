#pragma once

#include "shell/game.h"

namespace thistlecap {

/// Every game of the collection, in the order of the main menu's list.
std::vector<shell::Game> catalogue();

/// The shell's scenes, the consent screen first, followed by those of every game.
std::vector<SceneEntry> allScenes();

} // namespace thistlecap
