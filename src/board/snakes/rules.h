#pragma once

#include <array>
#include <vector>

namespace thistlecap::snakes {

inline constexpr int lastBlock = 100;

/// A ladder or a snake: a move that ends on `from` goes on to `to`.
struct Jump {
    int from;
    int to;
};

inline constexpr std::array<Jump, 11> ladders{{{8, 26},
                                               {19, 38},
                                               {21, 82},
                                               {28, 53},
                                               {36, 57},
                                               {43, 77},
                                               {50, 91},
                                               {54, 88},
                                               {61, 99},
                                               {62, 96},
                                               {66, 87}}};
inline constexpr std::array<Jump, 9> snakes{
    {{46, 17}, {52, 11}, {59, 18}, {64, 24}, {68, 2}, {83, 22}, {89, 51}, {93, 37}, {98, 13}}};

/// In the order of play.
enum Colour { Red, Green, Blue, Yellow };

/// What a roll did. A roll that would pass the last block leaves all three the same.
struct Move {
    int start;
    int landing;
    int end; ///< After any snake or ladder.
};

/// Where the tokens stand, and whose turn it is.
class Race {
public:
    explicit Race(int tokens) : steps_(tokens) {}

    int tokens() const { return static_cast<int>(steps_.size()); }
    Colour turn() const { return turn_; }

    /// The block on which a token stands; 0 is off the board.
    int steps(int colour) const { return steps_[colour]; }

    /// The colours that have finished, in order.
    const std::vector<Colour>& playersRank() const { return playersRank_; }

    /// Every colour: those that have finished in their order, then the others from the furthest on.
    std::vector<Colour> standings() const;

    /// True once only one token is left on its way.
    bool over() const { return std::ssize(playersRank_) >= tokens() - 1; }

    /// Moves the token whose turn it is, and passes the turn on unless the roll is a 6.
    Move play(int roll);

private:
    std::vector<int> steps_;
    std::vector<Colour> playersRank_;
    Colour turn_ = Red;
};

} // namespace thistlecap::snakes
