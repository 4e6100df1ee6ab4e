#pragma once

#include "board/chess/rules/board.h"

namespace thistlecap::chess {

/// How good the position is for White, in thousandths of a pawn.
int Evaluate(const cgBoard& board);

/// Where a game stands for the side to move.
enum class Standing { Playing, Check, Checkmate, Stalemate, NoMatingMaterial };

/// Tells whether the game goes on. Repetition and fifty quiet moves are not draws here.
Standing judge(const cgBoard& board);

/// Whether that standing ends the game.
constexpr bool isOver(Standing standing) {
    return standing != Standing::Playing && standing != Standing::Check;
}

} // namespace thistlecap::chess
