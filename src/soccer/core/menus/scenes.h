#pragma once

#include "engine/scene/scene_entry.h"

#include <vector>

namespace thistlecap::soccer {

/// Table Soccer's scenes outside a match, with its menu first.
std::vector<SceneEntry> menuScenes();

} // namespace thistlecap::soccer
