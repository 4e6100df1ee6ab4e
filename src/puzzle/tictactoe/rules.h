#pragma once

#include "engine/core/random.h"

#include <array>
#include <optional>
#include <string>

namespace thistlecap::tictactoe {

/// What the menu has chosen. `shared<GameInfo>()` lasts for the run.
struct GameInfo {
    int size = 10; ///< Rows, and columns.
    bool WinOnFirstMatch = true;
    bool AI = false;
};

/// Three equal marks in a row, column or diagonal.
struct ScoredLine {
    char mark;
    std::array<int, 3> cells;
};

/// The marks on a square board. Cells count row by row from the top left.
class Board {
public:
    static constexpr char empty = '.';
    static constexpr char used = 'W'; ///< Part of a line that has scored.

    explicit Board(int size) : size_(size), marks_(static_cast<std::size_t>(size * size), empty) {}

    int size() const { return size_; }
    char at(int cell) const { return marks_[cell]; }
    int freeCells() const;
    /// 'X' or 'O': the mark that is placed next.
    char currentMark() const { return freeCells() % 2 == size_ % 2 ? 'X' : 'O'; }
    void place(int cell) { marks_[cell] = currentMark(); }

    /// Finds the new lines, or just the first, and uses their cells up: no cell counts twice.
    std::vector<ScoredLine> CheckWin(bool firstOnly);

    /// The first free cell that would complete a line of `mark`.
    std::optional<int> winningCell(char mark) const;
    /// A free cell, by drawing one of the rows that have any and then one in it.
    std::optional<int> randomCell(Random& random) const;

private:
    int size_;
    std::string marks_;
};

} // namespace thistlecap::tictactoe
