/*
 * Keeps a match as one step count for each piece, and works out blocks, captures and the winner
 * from the counts when asked. A turn calls movable, then either move with one of the pieces it
 * gave, or pass; move does not check the roll again.
 */
#include "board/ludo/rules.h"

#include <algorithm>

namespace thistlecap::ludo {
namespace {

std::vector<Colour> coloursFor(int players) {
    if (players == 2)
        return {Red, Green};
    if (players == 3)
        return {Red, Blue, Yellow};
    return {Red, Blue, Green, Yellow};
}

} // namespace

std::optional<int> ringBlock(Colour colour, int steps) {
    if (steps < 1 || steps > lastRingStep)
        return std::nullopt;
    // Each colour starts a quarter further on, and the ring wraps: green's step 30 is (26 + 29) %
    // 52 = 3.
    return (colour * quarter + steps - 1) % ringLength;
}

// With three players yellow starts and red follows, as the list wraps round.
Match::Match(int players) : colours_(coloursFor(players)), playerTurn_(players == 3 ? Yellow : Red) {}

int Match::totalInHouse(Colour colour) const {
    return static_cast<int>(std::ranges::count(steps_[colour], houseStep));
}

std::optional<Colour> Match::winner() const {
    for (const Colour colour : colours_)
        if (totalInHouse(colour) == piecesPerColour)
            return colour;
    return std::nullopt;
}

std::vector<Piece> Match::movable(int roll) const {
    std::vector<Piece> pieces;
    for (int number = 0; number < piecesPerColour; ++number) {
        const int from = steps_[playerTurn_][number];
        // The house needs an exact roll: from 54 a 3 fits and a 4 does not, and a piece at 57
        // cannot move again.
        if (from == 0 ? roll == 6 : from + roll <= houseStep)
            pieces.push_back({playerTurn_, number});
    }
    return pieces;
}

Move Match::move(Piece piece, int roll) {
    const int from = steps(piece);
    const int to = from == 0 ? 1 : from + roll;
    steps_[piece.colour][piece.number] = to;
    // victimsOf reads the mover's new place, so the step above must be stored first.
    const std::vector<Piece> captured = victimsOf(piece);
    for (const Piece victim : captured)
        steps_[victim.colour][victim.number] = 0;
    if (roll != 6 && to != houseStep && captured.empty())
        pass();
    return {from, to, captured};
}

void Match::pass() {
    const auto next = std::ranges::find(colours_, playerTurn_) + 1;
    playerTurn_ = next == colours_.end() ? colours_.front() : *next;
}

std::vector<Piece> Match::victimsOf(Piece mover) const {
    const std::optional<int> block = ringBlock(mover.colour, steps(mover));
    if (!block || isStar(*block))
        return {};
    std::vector<Piece> victims;
    for (const Colour colour : colours_)
        for (int number = 0; number < piecesPerColour; ++number)
            if (colour != mover.colour && ringBlock(colour, steps_[colour][number]) == block)
                victims.push_back({colour, number});
    return victims;
}

} // namespace thistlecap::ludo
