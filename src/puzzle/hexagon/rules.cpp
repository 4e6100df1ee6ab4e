/*
 * Holds the rules: the layout of the board, the legal moves, captures and the end of the game, and
 * a move chooser for Black. Cells are named by their index in cells, and stepsBetween() is the
 * measure behind moves and captures alike. play() passes the turn, and winner() then judges the
 * position for the side that is to move.
 */
#include "puzzle/hexagon/rules.h"

#include <algorithm>
#include <cstdlib>

namespace thistlecap::hexagon {

Board::Board(int size) {
    const int last = size - 1;
    // Columns get shorter towards the sides: size 3 gives 3, 4, 5, 4 and 3 cells, 19 in all.
    for (int column = -last; column <= last; ++column)
        for (int row = 0; row <= 2 * last - std::abs(column); ++row)
            cells.push_back({column, row});
    for (const int corner : {indexOf(0, 0), indexOf(last, last), indexOf(-last, last)})
        cells[corner].owner = Side::Violet;
    for (const int corner : {indexOf(0, 2 * last), indexOf(last, 0), indexOf(-last, 0)})
        cells[corner].owner = Side::Black;
}

int Board::indexOf(int column, int row) const {
    const auto match = [=](const Cell& cell) { return cell.column == column && cell.row == row; };
    // A pair that matches no cell gives cells.size(), which is not a valid index.
    return static_cast<int>(std::ranges::find_if(cells, match) - cells.begin());
}

int Board::stepsBetween(int a, int b) const {
    const int across = std::abs(cells[a].column - cells[b].column);
    // Each step sideways can also cover one unit of depth, and a step within a column covers two.
    // So 1 across and 3 deep takes (1 + 3) / 2 = 2 steps, and 2 across on the same depth takes 2.
    return std::max(across, (across + std::abs(cells[a].depth() - cells[b].depth())) / 2);
}

std::vector<int> Board::ring(int centre, int steps, Side owner) const {
    std::vector<int> found;
    for (int cell = 0; cell < std::ssize(cells); ++cell)
        if (cells[cell].owner == owner && stepsBetween(centre, cell) == steps)
            found.push_back(cell);
    return found;
}

int Board::count(Side side) const {
    return static_cast<int>(std::ranges::count(cells, side, &Cell::owner));
}

bool Board::allows(Move move) const {
    return cells[move.from].owner == toMove && cells[move.to].owner == Side::None &&
           stepsBetween(move.from, move.to) <= 2;
}

std::vector<Move> Board::moves() const {
    std::vector<Move> all;
    for (int from = 0; from < std::ssize(cells); ++from)
        for (int to = 0; cells[from].owner == toMove && to < std::ssize(cells); ++to)
            if (allows({from, to}))
                all.push_back({from, to});
    return all;
}

// Doesn't test the move, so the caller must pass one that allows() accepts. Captures are collected
// before the turn changes, because they depend on who moved.
std::vector<int> Board::play(Move move) {
    cells[move.to].owner = toMove;
    if (isJump(move))
        cells[move.from].owner = Side::None;
    const std::vector<int> captured = ring(move.to, 1, opponentOf(toMove));
    for (const int cell : captured)
        cells[cell].owner = toMove;
    toMove = opponentOf(toMove);
    return captured;
}

// No value means that the game goes on, while Side::None means a draw.
std::optional<Side> Board::winner() const {
    if (!moves().empty())
        return std::nullopt;
    const int lead = count(Side::Violet) - count(Side::Black);
    return lead == 0 ? Side::None : lead > 0 ? Side::Violet : Side::Black;
}

std::optional<Move> getNextMoveOfBlack(const Board& board, Random& random) {
    std::vector<Move> moves = board.moves();
    if (moves.empty())
        return std::nullopt;
    // A capture counts 2 and a copy 1 more, so a copy that takes two pieces (5) beats a jump that
    // takes two (4) but not one that takes three (6).
    const auto expectedPoint = [&board](Move move) {
        return 2 * std::ssize(board.ring(move.to, 1, Side::Violet)) + (board.isJump(move) ? 0 : 1);
    };
    std::ranges::stable_sort(moves, std::greater(), expectedPoint);
    return moves[random.below(static_cast<int>(moves.size() % 3))];
}

} // namespace thistlecap::hexagon
