#pragma once

#include "board/checkers-pawn/board.h"
#include "engine/render/drawable.h"
#include "engine/render/picture.h"
#include "engine/widgets/touch_area.h"

namespace thistlecap::pawn_checkers {

class MoveController;

/// A piece on the stage, which its player drags.
class PawnController : public Drawable {
public:
    PawnController(MoveController& moves, int index, PlayerPosition side, float fieldSize);

    /// Rings it and lets it take touches, or ends that.
    void setMyTurn(bool mine);
    /// Makes it bounce and shine for a moment.
    void flash();
    /// Lifts it over the other pieces.
    void lift();
    /// Puts it down at a place.
    void settle(Vec2 place);
    void TransformToQueen();
    /// Takes it off the board.
    void Kill();

    void draw(Painter& painter) const override;

private:
    void onPointerDown(const Pointer& pointer) override;
    void onPointerDrag(const Pointer& pointer) override;
    void onPointerUp(const Pointer& pointer) override;

    MoveController& moves_;
    int index_;
    PlayerPosition side_;
    float size_;
    TouchArea& touch_;
    Picture body_;
    Picture emblem_ = "checkers-pawn/face";
    std::optional<int> finger_;
    float flashLeft_ = 0; // Runs down from 1.
};

} // namespace thistlecap::pawn_checkers
