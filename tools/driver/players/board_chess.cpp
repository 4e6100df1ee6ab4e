#include "board/chess/chess_board.h"
#include "driver/players/finisher.h"

namespace thistlecap::finishers {
namespace {

void playChessMove(Driver& driver) {
    auto& game = driver.the<chess::cgChessBoardScript>();
    if (game.playerCanMove()) {
        const chess::cgBoard& board = game.board();
        const chess::cgSimpleMove move(rng().pick(board.findStrictLegalMoves(board.whiteTurnToMove())));
        // Near the side of the square, where no taller piece can be in the way.
        const Vec3 grip = game.view().pieceOn(move.from)->object().toWorld({0.3f, 0, 0});
        driver.drag(Target::world(grip), board.squareName(move.dropSquare()));
    }
    driver.wait(1.2f);
}

} // namespace

std::vector<Finisher> board_chess() {
    return {{"cgBoard", playChessMove}};
}

} // namespace thistlecap::finishers
