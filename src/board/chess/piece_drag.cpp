#include "board/chess/piece_drag.h"

#include "engine/input/pointer.h"
#include "ui/sound.h"

namespace thistlecap::chess {
namespace {

constexpr float handlingVolume = 0.3f;
/// How far a piece can be carried past the centres of the outer squares.
constexpr float overhang = 0.6f;

} // namespace

PieceDrag::PieceDrag(cgChessBoardScript& game) : game_(game), view_(game.view()) {
    game.changed.add(*this, [this] {
        if (const auto grip = std::exchange(grip_, std::nullopt); grip && view_.pieceOn(grip->from))
            view_.pieceOn(grip->from)->glideTo(view_.placeOf(grip->from));
    });
}

void PieceDrag::onPointerDown(const Pointer& pointer) {
    auto* piece = pointer.over ? pointer.over->getInParents<cgChessPieceScript>() : nullptr;
    const auto from = piece ? view_.squareOf(*piece) : std::nullopt;
    if (grip_ || !from)
        return;
    if (!game_.playerCanMove() || !belongsTo(piece->type(), game_.board().whiteTurnToMove())) {
        piece->refuse();
        return;
    }
    grip_ = {pointer.id, *from, pointer.localTo(object()), *from};
    piece->pickUp();
    ui::playEffect("common/select", handlingVolume);
    if (game_.highlightLegalMoves)
        lightTargets(*from);
}

void PieceDrag::lightTargets(Square from) {
    using Target = cgSquareScript::Target;
    const cgBoard& board = game_.board();
    for (const cgSimpleMove& move : board.findStrictLegalMoves(board.whiteTurnToMove())) {
        const bool captures = move.capturedType != noPiece || move.isEnPassant();
        if (move.from == from)
            view_.squares[move.dropSquare()]->target = captures ? Target::Capture : Target::Move;
    }
}

void PieceDrag::onPointerDrag(const Pointer& pointer) {
    if (!grip_ || grip_->finger != pointer.id)
        return;
    // A tall piece is often taken by its head, which shows over the next square. It slides under the finger
    // only as that moves away, so that a slip of the finger is not a move.
    const Vec2 finger = pointer.localTo(object());
    const float held = 1 - clamp01(distance(finger, grip_->touched));
    const Vec2 reach = glm::abs(view_.placeOf(0)) + overhang;
    const Vec2 place =
        glm::clamp(finger + held * (view_.placeOf(grip_->from) - grip_->touched), -reach, reach);
    view_.pieceOn(grip_->from)->object().at(place);

    view_.squares[grip_->aim]->aimedAt = false;
    grip_->aim = view_.nearestSquare(place);
    view_.squares[grip_->aim]->aimedAt = true;
}

void PieceDrag::onPointerUp(const Pointer& pointer) {
    if (!grip_ || grip_->finger != pointer.id)
        return;
    const Grip grip = *std::exchange(grip_, std::nullopt);
    view_.clearSquares();
    if (!pointer.cancelled && game_.tryMove(grip.from, grip.aim))
        return;
    view_.pieceOn(grip.from)->glideTo(view_.placeOf(grip.from));
    if (grip.aim != grip.from)
        ui::playEffect("common/denied", handlingVolume);
}

} // namespace thistlecap::chess
