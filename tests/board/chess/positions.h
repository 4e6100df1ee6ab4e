#pragma once

#include "board/chess/rules/notation.h"

namespace thistlecap::chess {

/// A standard board from a diagram: ranks from the eighth down, White in capitals, digits for empty squares.
inline cgBoard position(std::string_view diagram, bool castlingAllowed = false) {
    constexpr std::string_view letters = "kqbnrp.PRNBQK";
    Placements squares;
    for (char letter : diagram) {
        if (letter >= '1' && letter <= '8')
            squares.resize(squares.size() + static_cast<std::size_t>(letter - '0'), noPiece);
        else if (letter != '/')
            squares.push_back(static_cast<Piece>(static_cast<int>(letters.find(letter)) - king));
    }
    return cgBoard(squares, 8, 8, castlingAllowed);
}

/// The board after the moves of a game text.
inline cgBoard after(std::string_view game, cgBoard board = cgBoard()) {
    cgNotation notation(board);
    notation.Read(game);
    board.LoadGame(notation.moves());
    return board;
}

/// A crowded middlegame with every kind of move close at hand.
inline cgBoard busyMiddlegame() {
    return position("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R", true);
}

/// A move as "e2e4".
inline std::string nameOf(const cgBoard& board, const cgSimpleMove& move) {
    return board.squareName(move.from) + board.squareName(move.to);
}

} // namespace thistlecap::chess
