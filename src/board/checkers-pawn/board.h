#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace thistlecap::pawn_checkers {

/// A side, by the edge at which it starts.
enum class PlayerPosition { Bottom, Upper, Left, Right };

/// A square, by column from the left and row from the top; or a step between squares.
struct Field {
    int X = 0;
    int Y = 0;

    constexpr Field operator+(Field other) const { return {X + other.X, Y + other.Y}; }
    constexpr Field operator-(Field other) const { return {X - other.X, Y - other.Y}; }
    constexpr Field operator*(int factor) const { return {X * factor, Y * factor}; }
    constexpr bool operator==(const Field&) const = default;
};

/// The step that leads straight away from a side's home edge.
constexpr Field forwardOf(PlayerPosition side) {
    return std::array<Field, 4>{{{0, -1}, {0, 1}, {1, 0}, {-1, 0}}}[static_cast<int>(side)];
}

enum class State { Counter, Queen, Dead };

struct Pawn {
    PlayerPosition side;
    Field field;
    State state = State::Counter;
};

/// The shape of a board, and who plays on it.
struct Layout {
    int size;   ///< Fields along each edge.
    int corner; ///< The size of the squares that are cut from its corners.
    std::span<const PlayerPosition> turnOrder;
    bool twoVtwo = false; ///< The game ends as soon as Bottom or Upper has no pieces.

    /// True for the light and dark fields of the board.
    bool holds(Field field) const;
    /// True for its dark fields, on which the game is played.
    bool isPlayable(Field field) const { return holds(field) && (field.X + field.Y) % 2 == 0; }
    /// How many fields a field lies from a side's home edge.
    int rank(Field field, PlayerPosition side) const;
    /// True where a pawn becomes a queen: the far edge, and on a cross also the ends of its other arms.
    bool promotes(Field field, PlayerPosition side) const;
    /// The pawns at the start: twelve for each side, on the dark fields of its first three ranks.
    std::vector<Pawn> SetUpPawns() const;
};

inline constexpr std::array twoSides{PlayerPosition::Bottom, PlayerPosition::Upper};
inline constexpr std::array fourSides{PlayerPosition::Bottom, PlayerPosition::Right, PlayerPosition::Upper,
                                      PlayerPosition::Left};
inline constexpr Layout OneVsOne{8, 0, twoSides};
inline constexpr Layout FourPlayers{16, 4, fourSides};

/// The pieces on a board, and how each may move. Pieces are known by their index; dead ones keep theirs.
class Board {
public:
    Board(Layout layout, std::vector<Pawn> pawns) : layout(layout), pawns(std::move(pawns)) {}

    Layout layout;
    std::vector<Pawn> pawns;

    /// A move that the rules allow.
    struct Move {
        Field to;
        std::optional<int> beaten; ///< The piece that it captures.
    };

    /// Every move of a piece, whoever's turn it is.
    std::vector<Move> movesOf(int pawn) const;
    /// The pieces of a side that could capture now.
    std::vector<int> CheckBeats(PlayerPosition side) const;
    bool canMove(PlayerPosition side) const;
    /// How many pieces a side has left.
    int count(PlayerPosition side) const { return static_cast<int>(piecesOf(side).size()); }
    /// The living pieces of a side.
    std::vector<int> piecesOf(PlayerPosition side) const;

private:
    std::optional<int> pawnOn(Field field) const;
    bool isFree(Field field) const { return layout.isPlayable(field) && !pawnOn(field); }
    void addCounterMoves(const Pawn& pawn, Field step, std::vector<Move>& moves) const;
    void addQueenMoves(const Pawn& queen, Field step, std::vector<Move>& moves) const;
};

} // namespace thistlecap::pawn_checkers
