#pragma once

#include "board/chess/chess_board.h"

namespace thistlecap::chess {

/// Builds a whole game of some size in the running scene: table, squares, controls and side panel.
struct cgBoardGeneratorScript {
    int boardWidth = 6;
    int boardHeight = 7;
    bool use3d = true;

    /// The game is not started yet. Destroying its object clears all of it away.
    cgChessBoardScript& generate(const Placements& placements) const;
};

/// The two boards on offer.
enum class BoardType { Standard, Tiny };

/// Builds one of them with its own start position.
cgChessBoardScript& buildBoard(BoardType type);

} // namespace thistlecap::chess
