#pragma once

#include "party/falling-blocks/referee.h"

namespace thistlecap {
class Scene;
}

namespace thistlecap::falling_blocks {

/// Adds a player's part of the board: the window on it, the camera, the tower and the ball.
void buildLane(Scene& scene, Object& hud, RandomFallTetragon& referee, int player);

} // namespace thistlecap::falling_blocks
