#pragma once

#include "board/chess/rules/piece.h"
#include "engine/render/mesh.h"
#include "engine/render/picture.h"

#include <string>

namespace thistlecap::chess {

/// "WhitePawn" to "BlackKing".
std::string pieceName(Piece piece);

/// The flat look of a piece.
Picture piecePicture(Piece piece);

/// The turned-wood look of a piece, for a square of size 1. It stands on the x-y plane and rises along -z.
SharedMesh pieceMesh(Piece piece);

} // namespace thistlecap::chess
