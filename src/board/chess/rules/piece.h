#pragma once

#include <cstdint>

namespace thistlecap::chess {

/// What stands on a square: 0 for nothing, a kind for White, the negated kind for Black.
using Piece = std::int8_t;

/// Row * width + column, where row 0 is Black's back rank and column 0 the a-file.
using Square = std::uint8_t;

/// No board has more squares than this.
inline constexpr int maxSquares = 128;

inline constexpr Piece noPiece = 0;
inline constexpr Piece pawn = 1;
inline constexpr Piece rook = 2;
inline constexpr Piece knight = 3;
inline constexpr Piece bishop = 4;
inline constexpr Piece queen = 5;
inline constexpr Piece king = 6;

/// The piece without its colour.
constexpr Piece kindOf(Piece piece) {
    return static_cast<Piece>(piece < 0 ? -piece : piece);
}

/// The piece of that kind and colour.
constexpr Piece coloured(Piece kind, bool white) {
    return static_cast<Piece>(white ? kind : -kind);
}

/// False for an empty square, whichever side asks.
constexpr bool belongsTo(Piece piece, bool white) {
    return white ? piece > 0 : piece < 0;
}

} // namespace thistlecap::chess
