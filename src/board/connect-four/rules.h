#pragma once

#include <array>
#include <optional>
#include <vector>

namespace thistlecap::connect_four {

inline constexpr int numColumns = 8;
inline constexpr int numRows = 8;
inline constexpr int numPiecesToWin = 4;

enum class Piece { Empty, Blue, Red };

/// Column 0 is on the left, and row 0 at the top.
struct Cell {
    int column;
    int row;
    bool operator==(const Cell&) const = default;
};

/// The upright grid, and the pieces in it.
class Field {
public:
    /// What a cell holds; outside the grid, nothing.
    Piece at(Cell cell) const;

    /// Where a piece dropped into a column comes to rest; nowhere if the column is full.
    std::optional<Cell> landing(int column) const;

    void put(Cell cell, Piece piece) { cells_[cell.column][cell.row] = piece; }

    /// The columns that are not full, from the left.
    std::vector<int> GetPossibleMoves() const;
    bool FieldContainsEmptyCell() const { return !GetPossibleMoves().empty(); }

    /// The cells of a winning line through a piece, from end to end; empty if there is none.
    std::vector<Cell> lineThrough(Cell cell, bool allowDiagonally = true) const;

private:
    std::array<std::array<Piece, numRows>, numColumns> cells_{};
};

} // namespace thistlecap::connect_four
