#pragma once

#include "engine/render/painter.h"
#include "tabletop/carrom/rules.h"

namespace thistlecap::carrom {

/// The width of a disc's picture, which includes its shadow, for each unit of its radius.
inline constexpr float discArtScale = 2.5f;
inline constexpr int boardLooks = 3;
inline constexpr int strikerLooks = 2;

/// A piece, inlaid with its player's colour if `colorful`.
Picture pictureOf(Kind kind, bool colorful);
Picture strikerPicture(int player, int look);

void paintBoard(Painter& painter, int look);
/// The marks round a striker that waits to be pulled.
void paintCrosshair(Painter& painter);

} // namespace thistlecap::carrom
