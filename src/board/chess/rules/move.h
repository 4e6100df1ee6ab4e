#pragma once

#include "board/chess/rules/piece.h"

#include <vector>

namespace thistlecap::chess {

/// One move. Every kind is this same small value, so that the search allocates nothing for a move.
struct cgSimpleMove {
    enum class Kind : std::uint8_t { Plain, Castling, EnPassant, Null };

    Square from = 0; ///< For castling, `from` and `to` are the king's squares.
    Square to = 0;
    std::int8_t positionalVal = 0; ///< Ordering weight: promising moves are searched first.
    Kind kind = Kind::Plain;
    Square secondFrom = 0; ///< The rook's squares in a castling.
    Square secondTo = 0;
    Square attackingSquare = 0; ///< Where the pawn taken en passant stands.
    Piece capturedType = noPiece;
    bool queened = false; ///< Set when the move is made.
    int val = 0;          ///< The search's score, positive for White.

    bool isCastling() const { return kind == Kind::Castling; }
    bool isEnPassant() const { return kind == Kind::EnPassant; }
    /// A pass, which the search plays for a side that has no move.
    bool isNull() const { return kind == Kind::Null; }

    /// Where the piece that this move takes is standing.
    Square captureSquare() const { return isEnPassant() ? attackingSquare : to; }
    /// Where a player drops the piece to make this move: a king castles by landing on its rook.
    Square dropSquare() const { return isCastling() ? secondFrom : to; }
};

using MoveList = std::vector<cgSimpleMove>;

/// A king's move that brings a rook along.
constexpr cgSimpleMove cgCastlingMove(Square from, Square to, std::int8_t weight, Square rookFrom,
                                      Square rookTo) {
    return {.from = from,
            .to = to,
            .positionalVal = weight,
            .kind = cgSimpleMove::Kind::Castling,
            .secondFrom = rookFrom,
            .secondTo = rookTo};
}

/// A pawn's capture of the pawn that has just stepped past it.
constexpr cgSimpleMove cgEnPassantMove(Square from, Square to, std::int8_t weight, Square passedPawn) {
    return {.from = from,
            .to = to,
            .positionalVal = weight,
            .kind = cgSimpleMove::Kind::EnPassant,
            .attackingSquare = passedPawn};
}

} // namespace thistlecap::chess
