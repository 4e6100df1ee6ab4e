/*
 * Works out which fields exist, where pieces start and where each may go. Layout answers from
 * geometry alone, while Board combines it with the pieces' positions. movesOf() is the one source
 * of moves: the capture and mobility checks filter its result, so a rule changed there reaches
 * them too. Nothing here changes a board or asks whose turn it is; Match does both.
 */
#include "board/checkers-pawn/board.h"

#include <algorithm>

namespace thistlecap::pawn_checkers {
namespace {

constexpr int homeRanks = 3;
constexpr std::array<Field, 4> diagonals{{{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};

int dot(Field a, Field b) {
    return a.X * b.X + a.Y * b.Y;
}

} // namespace

bool Layout::holds(Field field) const {
    // The distance to the nearer edge, negative outside the board. A field is cut away only when
    // both distances are below corner: with size 16 and corner 4, (3, 3) is out, while (4, 0) is
    // in.
    const int inX = std::min(field.X, size - 1 - field.X);
    const int inY = std::min(field.Y, size - 1 - field.Y);
    return std::min(inX, inY) >= 0 && std::max(inX, inY) >= corner;
}

int Layout::rank(Field field, PlayerPosition side) const {
    const Field forward = forwardOf(side);
    // For sides that face up or left the product runs from 0 down to 1 - size, so size - 1 is
    // added. Bottom at y = 5 of 8 has -5 + 7 = 2, its third rank.
    return dot(field, forward) + (forward.X + forward.Y < 0 ? size - 1 : 0);
}

bool Layout::promotes(Field field, PlayerPosition side) const {
    return std::ranges::any_of(
        turnOrder, [&](PlayerPosition other) { return other != side && rank(field, other) == 0; });
}

std::vector<Pawn> Layout::SetUpPawns() const {
    std::vector<Pawn> pawns;
    for (PlayerPosition side : turnOrder)
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (isPlayable({x, y}) && rank({x, y}, side) < homeRanks)
                    pawns.push_back({side, {x, y}});
    return pawns;
}

std::optional<int> Board::pawnOn(Field field) const {
    // Dead pawns keep their last field, so without the state check they would still block it.
    for (int index = 0; index < std::ssize(pawns); ++index)
        if (pawns[index].field == field && pawns[index].state != State::Dead)
            return index;
    return std::nullopt;
}

std::vector<int> Board::piecesOf(PlayerPosition side) const {
    std::vector<int> pieces;
    for (int index = 0; index < std::ssize(pawns); ++index)
        if (pawns[index].side == side && pawns[index].state != State::Dead)
            pieces.push_back(index);
    return pieces;
}

// A pawn steps forwards only, but jumps either way.
void Board::addCounterMoves(const Pawn& pawn, Field step, std::vector<Move>& moves) const {
    const Field next = pawn.field + step;
    if (isFree(next) && dot(step, forwardOf(pawn.side)) > 0)
        moves.push_back({next, std::nullopt});
    if (const auto other = pawnOn(next); other && pawns[*other].side != pawn.side && isFree(next + step))
        moves.push_back({next + step, other});
}

// A queen slides, and takes the first enemy on its way by stopping on it or anywhere behind it.
void Board::addQueenMoves(const Pawn& queen, Field step, std::vector<Move>& moves) const {
    std::optional<int> beaten;
    // Diagonal steps keep X + Y even, so holds() is enough here. With an enemy two steps away, the
    // first step captures nothing, and every stop from the second on captures that enemy until
    // another piece or the edge ends the slide.
    for (Field field = queen.field + step; layout.holds(field); field = field + step) {
        if (const auto other = pawnOn(field)) {
            if (beaten || pawns[*other].side == queen.side)
                return;
            beaten = other;
        }
        moves.push_back({field, beaten});
    }
}

std::vector<Board::Move> Board::movesOf(int index) const {
    const Pawn& pawn = pawns[index];
    std::vector<Move> moves;
    for (Field step : diagonals) {
        if (pawn.state == State::Counter)
            addCounterMoves(pawn, step, moves);
        else if (pawn.state == State::Queen)
            addQueenMoves(pawn, step, moves);
    }
    return moves;
}

std::vector<int> Board::CheckBeats(PlayerPosition side) const {
    std::vector<int> beaters = piecesOf(side);
    std::erase_if(beaters, [this](int pawn) {
        return std::ranges::none_of(movesOf(pawn), [](const Move& move) { return move.beaten.has_value(); });
    });
    return beaters;
}

bool Board::canMove(PlayerPosition side) const {
    return std::ranges::any_of(piecesOf(side), [this](int pawn) { return !movesOf(pawn).empty(); });
}

} // namespace thistlecap::pawn_checkers
