#pragma once

#include "engine/core/math.h"

#include <array>
#include <string_view>
#include <vector>

namespace thistlecap::popit_blocks {

enum class Hue { Red, Blue, Yellow, Green, Magenta };
inline constexpr int hueCount = 5;

/// A piece: the centres of its bubbles, one unit apart. A board stands on y = 0, about x = 0.
struct PieceLayout {
    std::vector<Vec2> cells;
    Hue hue;
};

/// A board is made of squares of four by four bubbles.
struct BoardSize {
    int across;
    int high;

    int columns() const { return 4 * across; }
};

/// The pieces of a board, which fill it with no gap. No two of one hue touch.
std::vector<PieceLayout> boardLayout(BoardSize size, int variant);

/// A kind of contact merge: a piece that has it joins a piece of one of these names on which it lands.
struct MergeKind {
    std::string_view name;
    Hue hue;
    std::array<std::string_view, 2> targets;
};

/// The kind that the pieces of a hue have on one variant of a board.
const MergeKind& mergeKindOf(Hue hue, int variant);

} // namespace thistlecap::popit_blocks
