#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace thistlecap::carrom {

/// Player 1 owns the white pieces, and player 2 the black.
enum class Kind { White, Black, Queen };

inline constexpr int piecesPerColour = 9;

constexpr Kind colourOf(int player) {
    return player == 1 ? Kind::White : Kind::Black;
}

/// The tag of a piece's object.
constexpr const char* nameOf(Kind kind) {
    return std::array{"White", "Black", "Queen"}[static_cast<std::size_t>(kind)];
}

/// How a game stands, and what each move does to it.
class Match {
public:
    /// The pieces that must go back on the board.
    using Returns = std::vector<Kind>;

    explicit Match(bool withQueen) : queen_(withQueen ? Queen::OnBoard : Queen::None) {}

    int mover() const { return mover_; }
    /// How many of a player's pieces are in the pockets.
    int potted(int player) const { return potted_[player - 1]; }
    std::optional<int> winner() const { return winner_; }
    /// Why the winner won, in a line for the result; empty while no one has.
    std::string whyItEnded() const;
    /// True if this kind has gone in during the present move.
    bool wentIn(Kind kind) const;

    /// A piece goes into a pocket.
    void pot(Kind kind);
    /// The striker goes into a pocket.
    void foul() { faul_ = true; }
    /// Judges the move, once all is at rest.
    Returns endMove();
    /// The mover's time has run out.
    Returns timeOut();

private:
    enum class Queen { None, OnBoard, Uncovered, Covered };

    bool cleared(int player) const { return potted(player) == piecesPerColour; }
    void checkForWinner();
    void returnPiece(int player, Returns& returns);
    void returnUncoveredQueen(Returns& returns);
    /// No colour may be cleared while the queen is on the board. True if one had to be refilled.
    bool refill(Returns& returns);
    void passTurn() { mover_ = 3 - mover_; }

    int mover_ = 1;
    std::array<int, 2> potted_{};
    std::array<int, 2> lastPottedBy_{}; ///< Who potted the last white piece, and the last black.
    Queen queen_;
    std::optional<int> winner_;
    std::vector<Kind> piecesPotInThisTurn_;
    bool faul_ = false;
};

} // namespace thistlecap::carrom
