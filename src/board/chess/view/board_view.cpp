/*
 * Keeps the pieces on the screen in step with a game. placePieces rebuilds everything from a
 * board, and showMove then carries single moves over by animation. Both rely on livePieces_, which
 * holds the standing piece of each square, and on the tray counts, which say where the next taken
 * piece goes. The squares must be in place before either is called. Turning the board turns each
 * piece the other way by the same angle.
 */
#include "board/chess/view/board_view.h"

#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "ui/effects.h"

namespace thistlecap::chess {
namespace {

constexpr float trayPitch = 0.6f;
constexpr float deadPieceSize = 0.56f;
constexpr float flipSeconds = 0.6f;
constexpr float flipShrink = 0.32f; // Keeps the corners of the turning board on the screen.

} // namespace

BoardView::BoardView()
    : chessSquareHolder(object().child("squares")), chessPieceHolder(object().child("pieces")) {}

void BoardView::placePieces(const cgBoard& board, bool displayAs3d) {
    // The list shrinks as children are destroyed, so this takes the last one until none is left
    // instead of iterating over it.
    while (!chessPieceHolder.children().empty())
        chessPieceHolder.children().back()->destroyNow();
    livePieces_.assign(squares.size(), nullptr);
    for (Square square = 0; square < squares.size(); ++square)
        if (const Piece type = board.squares()[square]; type != noPiece)
            livePieces_[square] = addPiece(type, placeOf(square), displayAs3d);

    // The trays are refilled from the move history in order, so a rebuilt view lines up the taken
    // pieces just as showMove would have.
    whiteDeadPieces.count = blackDeadPieces.count = 0;
    for (const cgSimpleMove& move : board.moves())
        if (const Piece type = move.capturedType; type != noPiece)
            addPiece(type, nextTrayPlace(type), displayAs3d).object().scaled(deadPieceSize);
    clearSquares();
}

cgChessPieceScript& BoardView::addPiece(Piece type, Vec2 place, bool displayAs3d) {
    // A piece made while the board is turned needs the opposite angle at once, or it would stand
    // on its head until the next flip.
    return chessPieceHolder.child("piece").at(place).turned(-angle_).add<cgChessPieceScript>(type,
                                                                                             displayAs3d);
}

Vec2 BoardView::nextTrayPlace(Piece type) {
    Tray& tray = type > 0 ? whiteDeadPieces : blackDeadPieces;
    // The first piece lies at the tray's origin, the second 0.6 above it, the third 1.2. The place
    // goes through world coordinates because the tray has an object of its own.
    return object().toLocal(tray.place->toWorld({0, trayPitch * static_cast<float>(tray.count++), 0}));
}

void BoardView::showMove(const cgSimpleMove& move) {
    // Empties the square's entry and hands over its piece, so each lifted piece must be landed
    // again or go to a tray.
    const auto lift = [this](Square square) { return std::exchange(livePieces_[square], nullptr); };
    const auto land = [this](const Ref<cgChessPieceScript>& piece, Square square) {
        livePieces_[square] = piece;
        piece->glideTo(placeOf(square));
    };
    const auto celebrate = [this](Square square, Tint tint) {
        ui::burst(stagePosition(squares[square]->object()), tint.top);
    };

    // Everything that leaves a square is lifted before the mover lands, because landing overwrites
    // the entry. With the order reversed, an ordinary capture would lift the mover itself and send
    // it to the tray.
    const auto mover = lift(move.from);
    if (move.isCastling())
        land(lift(move.secondFrom), move.secondTo);
    if (move.capturedType != noPiece) {
        lift(move.captureSquare())->glideTo(nextTrayPlace(move.capturedType), deadPieceSize);
        celebrate(move.captureSquare(), ui::red);
    }
    if (move.queened) {
        // The colour comes from the pawn's sign: 1 becomes 5, and -1 becomes -5.
        mover->SetType(coloured(queen, mover->type() > 0));
        celebrate(move.to, ui::yellow);
    }
    land(mover, move.to);
}

void BoardView::clearSquares() {
    for (const auto& square : squares)
        square->clear();
}

void BoardView::flip() {
    flipped_ = !flipped_;
    // The new turn starts from the present angle, so a flip in the middle of another swings back
    // without a jump.
    tween::stopAll(object());
    tween::value(object(), angle_, flipped_ ? 180 : 0, flipSeconds, [this](float angle) {
        setAngle(angle);
    }).ease(Ease::InOutSine);
}

void BoardView::setAngle(float angle) {
    angle_ = angle;
    // The sine is 0 at both ends and 1 halfway, so the board has full size at 0 and 180 degrees
    // and 0.68 of it at 90.
    object().turned(angle).scaled(1 - flipShrink * std::sin(radians(angle)));
    for (Object* piece : chessPieceHolder.children())
        piece->turned(-angle);
}

// There is no limit on the distance: a place far off the board still gets a square, so callers
// that care must check that themselves.
Square BoardView::nearestSquare(Vec2 place) const {
    Square nearest = 0;
    for (Square square = 1; square < squares.size(); ++square)
        if (distance(placeOf(square), place) < distance(placeOf(nearest), place))
            nearest = square;
    return nearest;
}

std::optional<Square> BoardView::squareOf(const cgChessPieceScript& piece) const {
    // Compares addresses, not types. A taken piece still exists in its tray, but showMove has
    // removed it from this list.
    const auto found = std::find(livePieces_.begin(), livePieces_.end(), &piece);
    if (found == livePieces_.end())
        return std::nullopt;
    return static_cast<Square>(found - livePieces_.begin());
}

} // namespace thistlecap::chess
