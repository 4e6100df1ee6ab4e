/*
 * Answers questions about the grid by scanning its cells, with nothing cached, so a put shows in
 * the next call. Turns and gravity are left to the caller, who pairs landing with put.
 */
#include "board/connect-four/rules.h"

namespace thistlecap::connect_four {

Piece Field::at(Cell cell) const {
    const bool inside = cell.column >= 0 && cell.column < numColumns && cell.row >= 0 && cell.row < numRows;
    return inside ? cells_[cell.column][cell.row] : Piece::Empty;
}

std::optional<Cell> Field::landing(int column) const {
    for (int row = numRows - 1; row >= 0; --row)
        if (cells_[column][row] == Piece::Empty)
            return Cell{column, row};
    return std::nullopt;
}

std::vector<int> Field::GetPossibleMoves() const {
    std::vector<int> columns;
    for (int column = 0; column < numColumns; ++column)
        if (landing(column))
            columns.push_back(column);
    return columns;
}

std::vector<Cell> Field::lineThrough(Cell cell, bool allowDiagonally) const {
    // An empty start must leave here: cells outside the grid read as Empty too, so the walks below
    // would never end.
    const Piece piece = at(cell);
    if (piece == Piece::Empty)
        return {};
    for (const Cell way : {Cell{1, 0}, {0, 1}, {1, 1}, {1, -1}}) {
        if (!allowDiagonally && way.column != 0 && way.row != 0)
            continue;
        const auto along = [&](int steps) {
            return Cell{cell.column + steps * way.column, cell.row + steps * way.row};
        };
        // Back up to the start of the run, then collect forwards: from column 3 in a run over
        // columns 2 to 5, steps falls to -1 and the line holds all four.
        int steps = 0;
        while (at(along(steps - 1)) == piece)
            --steps;
        std::vector<Cell> line;
        for (; at(along(steps)) == piece; ++steps)
            line.push_back(along(steps));
        if (std::ssize(line) >= numPiecesToWin)
            return line;
    }
    return {};
}

} // namespace thistlecap::connect_four
