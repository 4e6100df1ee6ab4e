/*
 * Applies moves under the beat-or-die rule and keeps the turn. ExecuteMove() checks a move against
 * movesOf(), removes captured or forfeited pieces, passes the turn on unless a piece was beaten,
 * and then looks for an ending. Pieces are marked dead, not erased, so indices held elsewhere stay
 * valid.
 */
#include "board/checkers-pawn/match.h"

#include <algorithm>

namespace thistlecap::pawn_checkers {
namespace {

using enum PlayerPosition;

/// The side with strictly the most pieces.
std::optional<PlayerPosition> leader(const Board& board) {
    const auto sides = board.layout.turnOrder;
    const auto pieces = [&board](PlayerPosition side) { return board.count(side); };
    // max() returns the first of equals, so the count decides: with 3, 5, 5 and 2 pieces the best
    // is 5, found twice, and nobody leads.
    const PlayerPosition best = std::ranges::max(sides, {}, pieces);
    return std::ranges::count(sides, pieces(best), pieces) == 1 ? std::optional(best) : std::nullopt;
}

} // namespace

bool Match::mayPickUp(int pawn) const {
    return !ending_ && board_.pawns[pawn].side == turn_ && board_.pawns[pawn].state != State::Dead;
}

std::optional<MoveReport> Match::ExecuteMove(int pawn, Field to) {
    const std::vector<Board::Move> moves = board_.movesOf(pawn);
    const auto move = std::ranges::find(moves, to, &Board::Move::to);
    if (!mayPickUp(pawn) || move == moves.end())
        return std::nullopt;

    MoveReport report{.beaten = move->beaten};
    if (report.beaten) {
        board_.pawns[*report.beaten].state = State::Dead;
    } else {
        // Taken before the mover changes place, as the rule concerns captures that were open when
        // the move began. The mover is struck off the list and stays alive.
        report.forfeited = board_.CheckBeats(turn_);
        std::erase(report.forfeited, pawn);
        for (int lost : report.forfeited)
            board_.pawns[lost].state = State::Dead;
        NextTurn();
    }

    Pawn& mover = board_.pawns[pawn];
    mover.field = to;
    report.promoted = mover.state == State::Counter && board_.layout.promotes(to, mover.side);
    if (report.promoted)
        mover.state = State::Queen;

    // Pieces are checked first, because a side without any cannot move either and would otherwise
    // be reported as blocked.
    ending_ = control();
    if (!ending_)
        ending_ = passBlockedSides();
    return report;
}

void Match::NextTurn() {
    const auto order = board_.layout.turnOrder;
    const auto next = std::ranges::find(order, turn_) + 1;
    turn_ = next == order.end() ? order.front() : *next;
}

// The winner by pieces, if there is one.
std::optional<Ending> Match::control() const {
    const auto hasPieces = [this](PlayerPosition side) { return board_.count(side) > 0; };
    const auto rivals =
        board_.layout.twoVtwo ? std::span<const PlayerPosition>(twoSides) : board_.layout.turnOrder;
    if (std::ranges::count_if(rivals, hasPieces) != 1)
        return std::nullopt;
    return Ending{*std::ranges::find_if(rivals, hasPieces)};
}

// Of two sides, one that cannot move loses. Of four, it is passed over.
std::optional<Ending> Match::passBlockedSides() {
    const std::size_t sides = board_.layout.turnOrder.size();
    // A side without pieces is passed over here too. If all four are blocked, four steps bring
    // turn_ back to where it began, and the ending names the leader or is a draw.
    for (std::size_t passed = 0; passed < sides; ++passed) {
        if (board_.canMove(turn_))
            return std::nullopt;
        NextTurn();
        if (sides == twoSides.size())
            return Ending{turn_, true};
    }
    return Ending{leader(board_), true};
}

} // namespace thistlecap::pawn_checkers
