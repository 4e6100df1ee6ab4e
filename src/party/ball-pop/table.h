#pragma once

#include "party/ball-pop/scoreboard.h"

namespace thistlecap {
class Scene;
}

namespace thistlecap::ball_pop {

/// Adds the camera, the table, its borders and the launchers for the players of `board`.
void buildTable(Scene& scene, Scoreboard& board);

} // namespace thistlecap::ball_pop
