/*
 * Plays one random move for the side whose turn it is, taking the moves from the board and
 * dragging the pawn between the positions of the two fields.
 */
#pragma once

#include "board/checkers-pawn/game_manager.h"
#include "driver/driver.h"

namespace thistlecap::pawn_checkers {

/// Drags a capture if there is one, and otherwise any move.
inline void playAMove(Driver& game) {
    const auto& controller = game.the<MoveController>();
    const Match& match = controller.match();
    const Board& board = match.board();
    // While a capture is open, plain moves are left out: with one capture and five plain moves,
    // only the capture can be picked.
    const bool mustBeat = !board.CheckBeats(match.turn()).empty();
    std::vector<std::pair<Field, Field>> choices;
    for (int pawn : board.piecesOf(match.turn()))
        for (const Board::Move& move : board.movesOf(pawn))
            if (move.beaten || !mustBeat)
                choices.emplace_back(board.pawns[pawn].field, move.to);
    if (!match.ending()) {
        const auto [from, to] = rng().pick(choices);
        game.drag(controller.table().CalculatePosition(from), controller.table().CalculatePosition(to),
                  0.05f);
    }
    game.wait(0.15f);
}

} // namespace thistlecap::pawn_checkers
