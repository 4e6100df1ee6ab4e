#pragma once

#include "board/checkers-pawn/board.h"

namespace thistlecap::pawn_checkers {

/// What a move did.
struct MoveReport {
    std::optional<int> beaten;  ///< The piece that was captured.
    std::vector<int> forfeited; ///< The mover's other pieces, lost because they could have captured.
    bool promoted = false;
};

/// How a game ended.
struct Ending {
    std::optional<PlayerPosition> winner; ///< Empty for a draw.
    bool blocked = false;                 ///< It ended for lack of moves.
    bool operator==(const Ending&) const = default;
};

/// One game under the beat-or-die rule. A capture earns another move, with any piece.
class Match {
public:
    explicit Match(Board board) : board_(std::move(board)) {}
    explicit Match(Layout layout) : board_(layout, layout.SetUpPawns()) {}

    const Board& board() const { return board_; }
    PlayerPosition turn() const { return turn_; }
    /// Set once the game is over.
    const std::optional<Ending>& ending() const { return ending_; }
    /// True for the living pieces of the side to move, while the game lasts.
    bool mayPickUp(int pawn) const;

    /// Plays a move, if it is legal.
    std::optional<MoveReport> ExecuteMove(int pawn, Field to);

private:
    void NextTurn();
    std::optional<Ending> control() const;
    std::optional<Ending> passBlockedSides();

    Board board_;
    PlayerPosition turn_ = PlayerPosition::Bottom;
    std::optional<Ending> ending_;
};

} // namespace thistlecap::pawn_checkers
