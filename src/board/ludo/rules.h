#pragma once

#include <array>
#include <optional>
#include <vector>

namespace thistlecap::ludo {

/// Clockwise round the board.
enum Colour { Red, Blue, Green, Yellow };

inline constexpr int piecesPerColour = 4;
inline constexpr int ringLength = 52;
inline constexpr int quarter = ringLength / 4;

// A piece's steps: 0 is its yard, then come its way round the ring, its safe column and its house.
inline constexpr int lastRingStep = ringLength - 1;
inline constexpr int houseStep = 57;

/// True for the eight blocks of the ring on which nothing is captured.
constexpr bool isStar(int ringBlock) {
    return ringBlock % quarter == 0 || ringBlock % quarter == 8;
}

/// The block of the ring, counted from red's first, that a colour reaches in so many steps; none off the
/// ring.
std::optional<int> ringBlock(Colour colour, int steps);

struct Piece {
    Colour colour;
    int number; ///< 0 to 3.
    bool operator==(const Piece&) const = default;
};

/// What a move did.
struct Move {
    int from;
    int to;
    std::vector<Piece> captured;
};

/// Where the pieces stand, and whose turn it is.
class Match {
public:
    /// For 2 to 4 players.
    explicit Match(int players);

    /// The colours in play, in their order.
    const std::vector<Colour>& colours() const { return colours_; }
    Colour playerTurn() const { return playerTurn_; }
    int steps(Piece piece) const { return steps_[piece.colour][piece.number]; }
    int totalInHouse(Colour colour) const;
    std::optional<Colour> winner() const;

    /// The pieces that can use a roll in this turn.
    std::vector<Piece> movable(int roll) const;

    /// Moves one of them. A 6, a capture and reaching the house keep the turn.
    Move move(Piece piece, int roll);

    /// Gives the turn to the next colour.
    void pass();

private:
    std::vector<Piece> victimsOf(Piece mover) const;

    std::vector<Colour> colours_;
    Colour playerTurn_;
    std::array<std::array<int, piecesPerColour>, 4> steps_{};
};

} // namespace thistlecap::ludo
