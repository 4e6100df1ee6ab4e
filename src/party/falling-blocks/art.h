#pragma once

#include "engine/render/particles.h"
#include "party/falling-blocks/towers.h"

namespace thistlecap::falling_blocks {

/// One of the shades of a player's colour, so that neighbouring blocks can be told apart.
Tint blockTint(int player, int index);
void paintBlock(Painter& painter, const Cells& cells, Tint tint);
/// The sky behind a tower, in the space of the tower.
void paintSky(Painter& painter, float width);
/// The chequered plinth whose top lies at y = 0.
void paintSupport(Painter& painter, float width);
ParticleStyle debris(Tint tint, Vec2 area);

} // namespace thistlecap::falling_blocks
