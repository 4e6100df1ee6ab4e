#pragma once

#include "shell/game_frame.h"

namespace thistlecap::target {

/// The stored player count of Mini Curling and Penalty Shoot-out.
inline constexpr const char* game2PlayersKey = "game2oyuncu";

/// Adds the player-count buttons of those games, which lead to `playScene`.
void game2Menu(shell::GameMenu& menu, std::string playScene);

/// The count that was chosen there; one player if none was.
int game2Players();

} // namespace thistlecap::target
