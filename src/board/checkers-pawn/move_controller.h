#pragma once

#include "board/checkers-pawn/match.h"
#include "board/checkers-pawn/pawn_controller.h"
#include "board/checkers-pawn/table.h"
#include "engine/core/signal.h"

namespace thistlecap::pawn_checkers {

/// Turns drags into moves, and paints where the held piece may go. Its object lies at the centre of a
/// canvas, and the pieces are its children.
class MoveController : public Drawable {
public:
    explicit MoveController(const Table& table);

    Signal<> changed; ///< Fires at the start, and after each move.

    const Match& match() const { return match_; }
    const Table& table() const { return table_; }

    /// Picks a piece up. False if it is not its turn, or another is held.
    bool StartHolding(int pawn);
    /// Drops the held piece at a point of the stage. With no point, or no legal move, it goes back.
    void StopHolding(std::optional<Vec2> point);

    void draw(Painter& painter) const override;

private:
    void onStart() override { beginTurn(); }
    void show(const MoveReport& report, int mover);
    void beginTurn();
    /// Whose turn is it: flashes the pieces of the side to move, again and again.
    Routine sirakimde();
    Vec2 placeOf(int pawn) const { return table_.CalculatePosition(match_.board().pawns[pawn].field); }

    Table table_;
    Match match_;
    std::vector<Ref<PawnController>> pawns_;
    std::optional<int> held_;
    std::optional<PlayerPosition> flashing_;
};

} // namespace thistlecap::pawn_checkers
