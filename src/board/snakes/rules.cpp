/*
 * Plays a race one roll at a time: the token in turn advances, follows a ladder or snake, is
 * ranked if it finishes, and then the turn is settled.
 */
#include "board/snakes/rules.h"

#include <algorithm>
#include <span>

namespace thistlecap::snakes {
namespace {

// No jump ends where another starts, so one lookup is enough and a token that stays put isn't
// moved again.
int destination(int block) {
    for (const auto jumps : {std::span<const Jump>(ladders), std::span<const Jump>(snakes)})
        for (const Jump jump : jumps)
            if (jump.from == block)
                return jump.to;
    return block;
}

} // namespace

std::vector<Colour> Race::standings() const {
    std::vector<Colour> order = playersRank_;
    std::vector<Colour> onTheirWay;
    for (int colour = 0; colour < tokens(); ++colour)
        if (steps_[colour] < lastBlock)
            onTheirWay.push_back(static_cast<Colour>(colour));
    std::ranges::stable_sort(onTheirWay, std::greater(), [this](Colour colour) { return steps_[colour]; });
    order.insert(order.end(), onTheirWay.begin(), onTheirWay.end());
    return order;
}

Move Race::play(int roll) {
    const int start = steps_[turn_];
    // From 97, a 3 lands on 100, but a 4 leaves the token on 97.
    const int landing = start + roll <= lastBlock ? start + roll : start;
    steps_[turn_] = destination(landing);
    const Move move{start, landing, steps_[turn_]};

    const bool finished = move.end == lastBlock;
    if (finished)
        playersRank_.push_back(turn_);
    if (over() || (roll == 6 && !finished))
        return move;
    // Ends because at least two tokens are still short of the last block here.
    do
        turn_ = static_cast<Colour>((turn_ + 1) % tokens());
    while (steps_[turn_] == lastBlock);
    return move;
}

} // namespace thistlecap::snakes
