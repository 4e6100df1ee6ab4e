#pragma once

#include "board/chess/rules/board.h"

namespace thistlecap::chess {

/// How good the position is for White, in thousandths of a pawn.
int Evaluate(const cgBoard& board);

/// Where a game stands for the side to move.
enum class Standing { Playing, Check, Checkmate, Stalemate, NoMatingMaterial, Repetition, FiftyMoves };

/// The draws that end a game by themselves, without a claim: a position that has stood on the board three
/// times, and fifty moves of each side without a capture or a pawn move.
inline constexpr int drawnOccurrences = 3;
inline constexpr int drawnQuietPlies = 100;

/// Tells whether the game goes on.
Standing judge(const cgBoard& board);

/// Whether that standing ends the game.
constexpr bool isOver(Standing standing) {
    return standing != Standing::Playing && standing != Standing::Check;
}

} // namespace thistlecap::chess
