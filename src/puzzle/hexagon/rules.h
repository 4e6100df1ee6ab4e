#pragma once

#include "engine/core/random.h"

#include <optional>
#include <vector>

namespace thistlecap::hexagon {

enum class Side { None, Violet, Black };

constexpr Side opponentOf(Side side) {
    return side == Side::Violet ? Side::Black : Side::Violet;
}

struct Cell {
    int column; ///< 0 is the centre column.
    int row;    ///< From the top of its column.
    Side owner = Side::None;

    /// How far below the top of the board it lies, in half rows.
    int depth() const { return 2 * row + (column < 0 ? -column : column); }
};

/// A move between two cells, by their indices.
struct Move {
    int from;
    int to;
};

/// A hexagon of hexagonal cells, with the pieces on it and the side to move.
class Board {
public:
    /// `size` cells to a side, with three pieces of each colour on the corners.
    explicit Board(int size);

    std::vector<Cell> cells; ///< Column by column from the left.
    Side toMove = Side::Violet;

    int indexOf(int column, int row) const;
    int stepsBetween(int a, int b) const;
    /// The cells of one owner that lie just so many steps from a cell.
    std::vector<int> ring(int centre, int steps, Side owner = Side::None) const;
    int count(Side side) const;

    /// A piece is copied to a cell beside it, or jumps to one two steps away.
    bool isJump(Move move) const { return stepsBetween(move.from, move.to) == 2; }
    bool allows(Move move) const;
    std::vector<Move> moves() const;
    /// Plays a move, passes the turn, and returns the cells whose pieces have changed colour.
    std::vector<int> play(Move move);

    /// The side with more pieces; None for a draw. Empty as long as the side to move has a move.
    std::optional<Side> winner() const;
};

/// The computer's move: one that gains the most at once, or now and then the next best.
std::optional<Move> getNextMoveOfBlack(const Board& board, Random& random);

} // namespace thistlecap::hexagon
