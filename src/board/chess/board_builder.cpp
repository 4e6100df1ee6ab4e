/*
 * Assembles a chess game in the running scene from a board size and a start position. The table
 * and its squares come first, then the game script that works on them, and last the keys, dragging
 * and side panel, which all need the game. buildBoard chooses the size and passes on the position
 * registered for it.
 */
#include "board/chess/board_builder.h"

#include "board/chess/desktop_keys.h"
#include "board/chess/piece_drag.h"
#include "board/chess/rules/placements.h"
#include "board/chess/view/palette.h"
#include "board/chess/view/side_panel.h"
#include "ui/screen.h"

namespace thistlecap::chess {
namespace {

void addSquares(BoardView& view, const cgBoard& board) {
    const int width = board.boardWidth();
    // Squares are numbered row by row: on a board 8 wide, square 10 is row 1, column 2, and the
    // odd sum 3 makes it dark. They are appended in that order, so a square's number is also its
    // index in the view's list.
    for (Square square = 0; square < board.squares().size(); ++square) {
        const int row = square / width;
        const int column = square % width;
        Object& object = view.chessSquareHolder.child(board.squareName(square));
        object.at(ui::spread(column, width, 1), -ui::spread(row, board.boardHeight(), 1));
        view.squares.emplace_back(object.add<cgSquareScript>((row + column) % 2 == 0 ? lightWood : darkWood));
    }
}

/// Six files have no room for everybody, so the bishops stay at home.
Placements tinyPlacements() {
    // clang-format off
    return {-rook, -knight, -queen, -king, -knight, -rook,
            -pawn, -pawn,   -pawn,  -pawn, -pawn,   -pawn,
            0,     0,       0,      0,     0,       0,
            0,     0,       0,      0,     0,       0,
            pawn,  pawn,    pawn,   pawn,  pawn,    pawn,
            rook,  knight,  queen,  king,  knight,  rook};
    // clang-format on
}

} // namespace

cgChessBoardScript& cgBoardGeneratorScript::generate(const Placements& placements) const {
    const cgBoard board(placements, boardWidth, boardHeight);
    Object& root = scene().add("Chess board");
    auto& table = root.add<Table>(boardWidth, boardHeight);
    addSquares(table.view(), board);

    auto& game = root.add<cgChessBoardScript>(table, root.add<Computer>(), board);
    game.displayAs3d = use3d;
    root.add<DesktopKeys>(game);
    table.view().chessPieceHolder.add<PieceDrag>(game);
    ui::canvas(scene(), "Side panel").add<SidePanel>(game);
    return game;
}

cgChessBoardScript& buildBoard(BoardType type) {
    constexpr int standardSize = 8;
    constexpr int tinySize = 6;
    cgCustomBoardSettings layouts;
    // Only the tiny position is added here. The 8 by 8 one is looked up without being added, so
    // the settings must bring it themselves.
    layouts.AddPiecePlacement(tinySize, tinySize, tinyPlacements());
    const int size = type == BoardType::Tiny ? tinySize : standardSize;
    return cgBoardGeneratorScript{size, size}.generate(layouts.GetPiecePlacements(size, size));
}

} // namespace thistlecap::chess
