#pragma once

#include "board/chess/chess_board.h"

namespace thistlecap::chess {

/// Lets the person to move carry one piece at a time. It lies on the parent of all pieces, and so hears
/// of every touch on them.
class PieceDrag : public Component {
public:
    explicit PieceDrag(cgChessBoardScript& game);

private:
    /// A piece in a player's hand.
    struct Grip {
        int finger;
        Square from;
        Vec2 touched; ///< Where on the board the finger came down.
        Square aim;
    };

    void onPointerDown(const Pointer& pointer) override;
    void onPointerDrag(const Pointer& pointer) override;
    void onPointerUp(const Pointer& pointer) override;
    void lightTargets(Square from);

    cgChessBoardScript& game_;
    BoardView& view_;
    std::optional<Grip> grip_;
};

} // namespace thistlecap::chess
