/*
 * Keeps the list of drawn edges and derives closed boxes from it, finds the edge that a touch
 * means, and makes the two draws of chance: who starts and which box is a king.
 */
#include "puzzle/dots/rules.h"

namespace thistlecap::dots {

bool Board::isClosed(Box box) const {
    const auto [x, y] = box;
    return isDrawn({false, x, y}) && isDrawn({false, x, y + 1}) && isDrawn({true, x, y}) &&
           isDrawn({true, x + 1, y});
}

// A box beyond the border has sides that can never be drawn, so it never counts as closed.
std::vector<Box> Board::claim(Edge edge) {
    drawn_.push_back(edge);
    // An edge has a box on either side: the vertical edge at column 3, row 2 lies between the
    // boxes {2, 2} and {3, 2}.
    std::vector<Box> boxes{edge.vertical ? Box{edge.x - 1, edge.y} : Box{edge.x, edge.y - 1},
                           {edge.x, edge.y}};
    std::erase_if(boxes, [this](Box box) { return !isClosed(box); });
    return boxes;
}

Edge Board::nearestEdge(Vec2 place) const {
    // Clamping gives a touch on the margin to the outermost box.
    const int x = std::clamp(static_cast<int>(place.x), 0, Width - 1);
    const int y = std::clamp(static_cast<int>(place.y), 0, Height - 1);
    const Vec2 offset = place - Vec2(x, y) - 0.5f;
    // The larger offset from the box's middle wins: (2.9, 1.4) lies in box {2, 1} with offset
    // (0.4, -0.1), which gives the vertical edge at column 3. A tie goes to a horizontal edge.
    if (std::abs(offset.x) > std::abs(offset.y))
        return {true, offset.x > 0 ? x + 1 : x, y};
    return {false, x, offset.y > 0 ? y + 1 : y};
}

int firstSeat(int seats, float drawn) {
    if (seats == 2)
        return drawn >= 0.5f ? 1 : 0;
    // With three seats the shares are 0.3, 0.3 and the remaining 0.4.
    const float share = seats == 3 ? 0.3f : 0.25f;
    int seat = 0;
    while (seat < seats - 1 && drawn > share * static_cast<float>(seat + 1))
        ++seat;
    return seat;
}

bool KingDraw::isKing(Random& random) {
    if (kingSay_ == kingsToWin)
        return false;
    // The chance starts at 1 in 14 and rises to 1 in 13 after a plain box. After 13 plain ones
    // `odds_` is 1, so the next is certain and `odds_` never reaches 0.
    const bool king = random.below(odds_) == 0;
    odds_ = king ? longestOdds : odds_ - 1;
    kingSay_ += king ? 1 : 0;
    return king;
}

} // namespace thistlecap::dots
