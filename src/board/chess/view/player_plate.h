#pragma once

#include "board/chess/chess_board.h"
#include "engine/animation/animator.h"
#include "engine/render/label.h"

namespace thistlecap::chess {

/// Names one side's player, and tells when it is to move, is thinking or is in check.
class PlayerPlate : public Drawable {
public:
    PlayerPlate(cgChessBoardScript& game, bool white, Vec2 size);

    void draw(Painter& painter) const override;

private:
    void refresh();
    bool toMove() const;
    bool thinking() const;
    Tint tint() const;

    Ref<cgChessBoardScript> game_;
    bool white_;
    Vec2 size_;
    Picture king_;
    Ref<Label> name_;
    Ref<Label> status_;
    Ref<Animator> whitesah_; // Its bool "sah" (check) makes the status throb.
};

} // namespace thistlecap::chess
