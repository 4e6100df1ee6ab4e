#pragma once

#include "engine/core/math.h"
#include "engine/core/random.h"

#include <vector>

namespace thistlecap::dots {

/// The side above, or to the left of, the box at this column and row. Rows count from the top.
struct Edge {
    bool vertical = false;
    int x = 0;
    int y = 0;

    bool operator==(const Edge&) const = default;
};

struct Box {
    int x = 0;
    int y = 0;
};

/// Which edges of a grid of boxes have been drawn.
class Board {
public:
    Board(int width, int height) : Width(width), Height(height) {}

    const int Width;
    const int Height;

    bool isDrawn(Edge edge) const { return std::find(drawn_.begin(), drawn_.end(), edge) != drawn_.end(); }
    bool isFull() const { return std::ssize(drawn_) == 2 * Width * Height + Width + Height; }
    /// Draws a free edge, and returns the boxes that it closes: the upper or left one first.
    std::vector<Box> claim(Edge edge);
    /// The edge nearest to a place, which is given in boxes from the top left corner.
    Edge nearestEdge(Vec2 place) const;

private:
    bool isClosed(Box box) const;

    std::vector<Edge> drawn_;
};

/// The seat, from 0, that moves first, for a number drawn from 0 to 1.
int firstSeat(int seats, float drawn);

/// Decides which of one player's boxes are kings. Each plain box makes the next likelier to be one.
class KingDraw {
public:
    static constexpr int kingsToWin = 5;

    bool isKing(Random& random);
    int kings() const { return kingSay_; }

private:
    static constexpr int longestOdds = 14;
    int odds_ = longestOdds;
    int kingSay_ = 0;
};

} // namespace thistlecap::dots
