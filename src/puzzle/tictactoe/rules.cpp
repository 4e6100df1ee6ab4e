/*
 * Finds lines of three on a board of any size by sliding a window of 3 by 3 cells over it.
 * CheckWin and winningCell walk the same windows but in different line orders. Cells that have
 * scored are overwritten with a mark of their own, so they are neither free nor part of another
 * line.
 */
#include "puzzle/tictactoe/rules.h"

#include <algorithm>

namespace thistlecap::tictactoe {
namespace {

using Cells = std::array<int, 3>;
/// The eight lines of a window of 3 by 3 cells, numbered 0 to 8.
using WindowLines = std::array<Cells, 8>;

// The order decides which of two crossing lines scores, and which the computer completes.
constexpr WindowLines scoringOrder{
    {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {0, 4, 8}, {2, 4, 6}, {1, 4, 7}, {2, 5, 8}}};
constexpr WindowLines computerOrder{
    {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}}};

std::vector<Cells> linesOfEveryWindow(int size, const WindowLines& order) {
    std::vector<Cells> lines;
    for (int top = 0; top + 3 <= size; ++top)
        for (int left = 0; left + 3 <= size; ++left)
            for (Cells line : order) {
                // On a board of size 5, cell 5 of the window at top 1, left 2 is in row 2, column
                // 4, which gives 2 * 5 + 4 = 14.
                for (int& cell : line)
                    cell = (top + cell / 3) * size + left + cell % 3;
                lines.push_back(line);
            }
    return lines;
}

} // namespace

int Board::freeCells() const {
    return static_cast<int>(std::ranges::count(marks_, empty));
}

std::vector<ScoredLine> Board::CheckWin(bool firstOnly) {
    std::vector<ScoredLine> found;
    for (const Cells& line : linesOfEveryWindow(size_, scoringOrder)) {
        const char mark = at(line[0]);
        if (mark == empty || mark == used || at(line[1]) != mark || at(line[2]) != mark)
            continue;
        // Takes effect within this same pass: in a run of four, the first three cells score and
        // the other overlapping three no longer match.
        for (const int cell : line)
            marks_[cell] = used;
        found.push_back({mark, line});
        if (firstOnly)
            break;
    }
    return found;
}

std::optional<int> Board::winningCell(char mark) const {
    for (const Cells& line : linesOfEveryWindow(size_, computerOrder)) {
        const auto gap = std::ranges::find_if(line, [&](int cell) { return at(cell) == empty; });
        // Two matching marks and one gap fill the line, so the gap is the cell that completes it.
        if (gap != line.end() && std::ranges::count_if(line, [&](int cell) { return at(cell) == mark; }) == 2)
            return *gap;
    }
    return std::nullopt;
}

std::optional<int> Board::randomCell(Random& random) const {
    std::vector<std::vector<int>> rows(size_);
    for (int cell = 0; cell < size_ * size_; ++cell)
        if (at(cell) == empty)
            rows[cell / size_].push_back(cell);
    // Full rows go first, so the inner pick always has a cell to choose from.
    std::erase(rows, std::vector<int>());
    if (rows.empty())
        return std::nullopt;
    return random.pick(random.pick(rows));
}

} // namespace thistlecap::tictactoe
