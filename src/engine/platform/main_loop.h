#pragma once

#include "engine/scene/scene_entry.h"

#include <vector>

namespace thistlecap {

/// Plays the first of these scenes in a window until the player leaves, and returns the exit status.
/// What keeps the game from starting is logged in one line.
int runInWindow(const char* title, std::vector<SceneEntry> entries);

} // namespace thistlecap
