#pragma once

#include "board/chess/rules/board.h"
#include "board/chess/view/chess_piece.h"
#include "board/chess/view/square.h"

namespace thistlecap::chess {

/// The squares and pieces that show a position. It knows no rules. One square is one of its object's units.
class BoardView : public Component {
public:
    /// Where the pieces taken from one side are lined up, from its origin upwards.
    struct Tray {
        Ref<Object> place;
        int count = 0;
    };

    BoardView();

    Object& chessSquareHolder;
    Object& chessPieceHolder;
    std::vector<Ref<cgSquareScript>> squares; ///< By square index.
    Tray whiteDeadPieces;
    Tray blackDeadPieces;

    /// Sets out a board's pieces afresh, with those that were taken in its trays.
    void placePieces(const cgBoard& board, bool displayAs3d);
    /// Plays out a move that has just been made.
    void showMove(const cgSimpleMove& move);
    /// Puts out the lights of all squares.
    void clearSquares();

    /// Turns the board half round. The pieces go on facing the viewer.
    void flip();
    /// True when Black's side is, or is about to be, the near one.
    bool flipped() const { return flipped_; }

    Vec2 placeOf(Square square) const { return squares[square]->object().localPosition; }
    /// The square nearest to a place; of two as near, the earlier.
    Square nearestSquare(Vec2 place) const;
    cgChessPieceScript* pieceOn(Square square) const { return livePieces_[square].get(); }
    /// Where a piece stands; nothing if it was taken.
    std::optional<Square> squareOf(const cgChessPieceScript& piece) const;

private:
    cgChessPieceScript& addPiece(Piece type, Vec2 place, bool displayAs3d);
    Vec2 nextTrayPlace(Piece type);
    void setAngle(float angle);

    std::vector<Ref<cgChessPieceScript>> livePieces_; // By square index.
    bool flipped_ = false;
    float angle_ = 0;
};

} // namespace thistlecap::chess
