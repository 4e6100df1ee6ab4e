#pragma once

#include "board/checkers/settings.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"

// The board lies in the x-z plane, one unit to a square, with Black's home rows at +z.
namespace thistlecap::checkers {

inline constexpr float boardTop = 0.15f;
inline constexpr float pieceHeight = 0.26f;
inline constexpr Vec3 lyingFlat{90, 0, 0}; ///< The angles that lay a flat thing on the board.

/// The centre of a square's surface.
Vec3 SquareScreenPosition(Position square);
/// The centre of a piece that stands there.
Vec3 CheckerScreenPosition(Position square);
/// The foot of a side's pile: first its own pieces, and later those that it takes.
Vec3 pileOf(CheckerColor side);

Tint tintOf(UserColor look);
Mesh pieceMesh();
/// A piece seen from above, for panels.
void paintSample(Painter& painter, float radius, UserColor look);

/// Adds the wooden board, the coasters of the piles, and the light.
void addBoardArt(Object& board);

} // namespace thistlecap::checkers
