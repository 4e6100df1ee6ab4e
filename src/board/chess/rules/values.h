#pragma once

#include "board/chess/rules/piece.h"

#include <array>

/// What the computer player thinks pieces, squares and moves are worth. A pawn is 1000.
namespace thistlecap::chess::cgValueModifiers {

inline constexpr int Value_Pawn = 1000;
inline constexpr int Value_Knight = 3000;
inline constexpr int Value_Bishop = 3150;
inline constexpr int Value_Rook = 5000;
inline constexpr int Value_Queen = 9000;
inline constexpr int Value_King = 50000;
inline constexpr int Value_BishopPairBonus = 200;
inline constexpr int Value_RookPairBonus = 200;
inline constexpr int Value_CastlingLongRights = 15;
inline constexpr int Value_CastlingShortRights = 22;
inline constexpr int Value_Castle = 85;

inline constexpr std::int8_t AlphaBeta_Weight_Capture = 127;
inline constexpr std::int8_t AlphaBeta_Weight_Check = 50;
inline constexpr std::int8_t AlphaBeta_Weight_LongCastle = 30;
inline constexpr std::int8_t AlphaBeta_Weight_ShortCastle = 30;
/// A first move that weighs more than this is searched to the strong depth.
inline constexpr std::int8_t AlphaBeta_Strong_Delineation = 20;

/// A bonus for each square of the standard board, a8 first. Both colours read it the same way up.
using SquareTable = std::array<std::int8_t, 64>;

// clang-format off
inline constexpr SquareTable Positions_Pawn = {
      0,   0,   0,   0,   0,   0,   0,   0,
      0,   0,   0,   0,   0,   0,   0,   0,
      3,   3,   5,   5,   5,   5,   3,   3,
    -10,   3,  12,  15,  23,  12,   5, -10,
    -10,   0,  15,  15,  22,  12,   7, -10,
      5,   5,  15,  15,  15,  15,   5,   5,
      0,   0,   0,   0,   0,   0,   0,   0,
      0,   0,   0,   0,   0,   0,   0,   0,
};
inline constexpr SquareTable Positions_Rook = {
      0,   5,  15,  18,  18,  15,   5,   0,
      0,   0,   0,   0,   0,   0,   0,   0,
      0,   0,   0,   0,   0,   0,   0,   0,
      0,   0,   0,   0,   0,   0,   0,   0,
      0,   0,   0,   0,   0,   0,   0,   0,
      0,   0,   0,   0,   0,   0,   0,   0,
      0,   0,   0,   0,   0,   0,   0,   0,
      0,   5,   7,  18,  18,   7,   5,   0,
};
inline constexpr SquareTable Positions_Knight = {
      0,  -5,   0,   0,   0,   0,  -5,   0,
      0,   0,   0,   5,   5,   0,   0,   0,
      3,   5,  25,  25,  25,  25,   5,   3,
      0,  15,  25,  40,  40,  25,  15,   0,
      0,  15,  25,  40,  40,  25,  15,   0,
      3,   5,  25,  25,  25,  25,   5,   3,
      0,   0,   0,   5,   5,   0,   0,   0,
      0,  -5,   0,   0,   0,   0,  -5,   0,
};
inline constexpr SquareTable Positions_Bishop = {
    -20,   0,   0,   0,   0,   0,   0, -20,
      0,  22,   5,   5,   5,   5,  22,   0,
     10,   0,  12,  15,  15,  12,   5,  10,
      5,  10,  12,  25,  25,  12,  10,   5,
      5,  10,  12,  25,  25,  12,  10,   5,
     10,   5,  12,  12,  15,  12,   5,  10,
      0,  22,   5,   5,   5,   5,  22,   0,
    -20,   0,   0, -10,   0, -10,   0, -20,
};
/// Only orders moves: the evaluation gives a queen the same worth everywhere.
inline constexpr SquareTable Positions_Queen = {
      0,   0,   0,   0,   1,   0,   0,   0,
      0,   2,  15,   0,   6,   0,   0,   0,
      3,   5,   0,   5,   5,   5,   3,   3,
     12,   0,   0,   0,   0,   0,   0,  15,
      0,   0,   0,   0,   0,   0,   0,   0,
      5,   5,  15,  15,   5,   5,   0,   0,
      0,   0,  12,  12,   5,   0,   0,   0,
      0,   0,   0,   0,   1,   0,   0,   0,
};
// clang-format on

/// The material worth of each kind of piece.
inline constexpr std::array<int, king + 1> material = {
    0, Value_Pawn, Value_Rook, Value_Knight, Value_Bishop, Value_Queen, Value_King};

/// The table bonus of a kind of piece on a square. Kings have none, nor has a board that the tables do not
/// fit.
constexpr int squareBonus(Piece kind, int square, int squareCount) {
    constexpr std::array tables = {&Positions_Pawn, &Positions_Rook, &Positions_Knight, &Positions_Bishop,
                                   &Positions_Queen};
    if (kind == noPiece || kind == king || squareCount != std::ssize(Positions_Pawn))
        return 0;
    return (*tables[kind - pawn])[square];
}

} // namespace thistlecap::chess::cgValueModifiers
