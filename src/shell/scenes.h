#pragma once

#include "shell/game.h"

namespace thistlecap::shell {

/// The consent screen, the loading screen and a main menu that offers `games`.
std::vector<SceneEntry> scenes(const std::vector<Game>& games);

} // namespace thistlecap::shell
