#pragma once

#include "engine/scene/scene.h"
#include "tabletop/carrom/striker.h"

namespace thistlecap::carrom {

/// What a game is played with.
struct Board {
    Striker1& striker;
    Object& pieceSet; ///< Its children are the pieces.
    std::vector<Ref<PotScript>> pockets;
    std::vector<Ref<PlaceholderScript>> positionsForPieces; ///< From the centre outwards.
};

/// Builds a board in one of its looks, drawn at random, with the pieces set up.
Board buildBoard(Scene& scene, bool withQueen);

} // namespace thistlecap::carrom
