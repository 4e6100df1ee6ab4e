/*
 * Keeps the towers as letter drawings and turns a chosen one into lists of cell centres. A tower
 * stacks five storeys of four rows, and each storey holds four blocks of four cells.
 */
#include "party/falling-blocks/towers.h"

#include <array>
#include <string_view>

namespace thistlecap::falling_blocks {
namespace {

constexpr int storeyHeight = 4;
constexpr int blocksInStorey = 4;

/// Ways to fill a square with four blocks, row by row from the top.
using Storey = std::array<std::string_view, storeyHeight>;
// Only the letters a to d may appear, since a letter's distance from 'a' is its block's index
// within the storey.
constexpr Storey pinwheel{"aaab", "cabb", "ccdb", "cddd"};
constexpr Storey cradle{"abbc", "abbc", "aacc", "dddd"};
constexpr Storey hooks{"aaab", "abbb", "cddd", "cccd"};
constexpr Storey stairs{"aaab", "accb", "ccbb", "dddd"};
constexpr Storey arch{"aaaa", "bbcc", "bddc", "bddc"};
constexpr Storey chimney{"abbb", "abcc", "adcc", "addd"};

constexpr std::array<std::array<Storey, towerHeight / storeyHeight>, towerVariants> towers{{
    {cradle, hooks, pinwheel, arch, stairs},
    {arch, cradle, pinwheel, chimney, hooks},
    {hooks, stairs, arch, pinwheel, cradle},
    {stairs, cradle, chimney, hooks, pinwheel},
}};

} // namespace

// The variant must be 0 to 3; it is not checked. In variant 0, row 8, column 3 is a 'b' in storey
// 2, so block 2 * 4 + 1 = 9 gets the cell (1.5, 11.5).
std::vector<Cells> towerBlocks(int variant) {
    std::vector<Cells> blocks(towerHeight / storeyHeight * blocksInStorey);
    for (int row = 0; row < towerHeight; ++row) {
        const int storey = row / storeyHeight;
        for (int column = 0; column < towerWidth; ++column) {
            const int letter = towers[variant][storey][row % storeyHeight][column] - 'a';
            blocks[storey * blocksInStorey + letter].push_back(
                Vec2(column - towerWidth / 2, towerHeight - 1 - row) + 0.5f);
        }
    }
    return blocks;
}

} // namespace thistlecap::falling_blocks
