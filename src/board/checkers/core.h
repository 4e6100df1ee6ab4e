#pragma once

#include <optional>
#include <vector>

namespace thistlecap::checkers {

inline constexpr int boardSize = 8;
inline constexpr int checkerCount = 12; ///< For each side.

/// A side. White is always the first player's, and moves towards row 0, whichever way it is drawn.
enum class CheckerColor { White, Black };

constexpr CheckerColor opponentOf(CheckerColor side) {
    return side == CheckerColor::White ? CheckerColor::Black : CheckerColor::White;
}

/// A square's column and row, or a step between squares.
struct Position {
    int X = 0;
    int Y = 0;

    static constexpr Position ofSquare(int id) { return {id % boardSize, id / boardSize}; }
    constexpr int Id() const { return X + boardSize * Y; }
    constexpr bool IsOnBoard() const { return X >= 0 && X < boardSize && Y >= 0 && Y < boardSize; }
    constexpr bool isDark() const { return (X + Y) % 2 == 1; }
    constexpr Position operator+(Position other) const { return {X + other.X, Y + other.Y}; }
    constexpr bool operator==(const Position&) const = default;
};

/// A piece on the board.
struct Checker {
    int Id; ///< That of the square on which it started.
    Position Square;
    CheckerColor Color;
    bool IsSuperChecker = false; ///< It is a king.
};

/// What a move did.
struct Move {
    Checker moved; ///< As it stands afterwards.
    std::optional<Checker> captured;
    bool crowned = false;
};

/// How a game ended.
struct Ending {
    CheckerColor winner;
    bool noMoves; ///< The loser has pieces left, but cannot move them.
    bool operator==(const Ending&) const = default;
};

/// The starting position: Black by rising id, then White by falling id.
std::vector<Checker> PrepareBoard();

/// One game. Men move and capture forwards, kings one square either way, and capturing is compulsory.
class Core {
public:
    explicit Core(CheckerColor first = CheckerColor::White, std::vector<Checker> pieces = PrepareBoard())
        : checkers_(std::move(pieces)), toMove_(first) {}

    /// The pieces that have not been captured.
    const std::vector<Checker>& checkers() const { return checkers_; }
    /// The piece with this id, or null once it is captured.
    const Checker* checker(int id) const;
    int count(CheckerColor side) const;
    CheckerColor CurrentMoveColor() const { return toMove_; }
    /// Set once the game is over.
    const std::optional<Ending>& GameEnd() const { return ending_; }

    /// The squares that a piece may go to now. A king's forward jumps are listed twice, which makes the
    /// computer favour them.
    std::vector<int> targetsOf(const Checker& piece) const;
    /// The ids of the pieces that can capture now, one of which must.
    std::vector<int> FindBeatCheckers() const;

    /// Selects a piece, or nothing if it cannot move. A piece in the middle of its jumps stays selected.
    void FindAvailableSquares(int checkerId);
    /// The selected piece, or null.
    const Checker* selected() const { return selected_ ? checker(*selected_) : nullptr; }
    /// The targets of the selected piece.
    std::vector<int> availableSquares() const;
    /// Moves the selected piece, if the square is one of its targets.
    std::optional<Move> TryToMoveChecker(int squareId);

private:
    const Checker* at(Position square) const;
    bool isEmpty(Position square) const { return square.IsOnBoard() && !at(square); }
    std::vector<int> stepsOf(const Checker& piece) const;
    std::vector<int> jumpsOf(const Checker& piece) const;
    bool canStep(CheckerColor side) const;
    bool canJump(CheckerColor side) const;
    std::optional<Ending> CheckGameEnd() const;

    std::vector<Checker> checkers_;
    CheckerColor toMove_;
    std::optional<int> selected_;
    bool jumping_ = false; // The selected piece has captured, and must capture again.
    std::optional<Ending> ending_;
};

} // namespace thistlecap::checkers
