/*
 * Applies the rules to one list of pieces, without drawing or timing. A caller selects a piece and
 * then offers a square, which is accepted only if it is in the target list that callers can also
 * read. An accepted move updates the pieces, the jump chain, the turn and the result, and each of
 * these steps relies on the ones before it. Pointers to pieces lead into the list, so they must
 * not be kept across a move.
 */
#include "board/checkers/core.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace thistlecap::checkers {
namespace {

using enum CheckerColor;

constexpr std::array<Position, 4> diagonals{{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};

// Rows count down for White, so a step of -1 in Y is forward for White and backward for Black.
bool isForward(Position step, CheckerColor side) {
    return (step.Y < 0) == (side == White);
}

int farRow(CheckerColor side) {
    return side == White ? 0 : boardSize - 1;
}

} // namespace

std::vector<Checker> PrepareBoard() {
    std::vector<Checker> pieces;
    for (CheckerColor side : {Black, White})
        for (int i = 0; i < 2 * checkerCount; ++i) {
            // `i` covers three full rows, half of them dark, which leaves 12 pieces a side. At `i`
            // = 1, Black gets square 1 and White gets square 62.
            const int id = side == Black ? i : boardSize * boardSize - 1 - i;
            if (Position::ofSquare(id).isDark())
                pieces.push_back({id, Position::ofSquare(id), side});
        }
    return pieces;
}

const Checker* Core::checker(int id) const {
    const auto found = std::ranges::find(checkers_, id, &Checker::Id);
    return found == checkers_.end() ? nullptr : &*found;
}

// A square off the board matches no piece and gives null, so `jumpsOf` can ask about neighbours
// past the edge.
const Checker* Core::at(Position square) const {
    const auto found = std::ranges::find(checkers_, square, &Checker::Square);
    return found == checkers_.end() ? nullptr : &*found;
}

int Core::count(CheckerColor side) const {
    return static_cast<int>(std::ranges::count(checkers_, side, &Checker::Color));
}

std::vector<int> Core::stepsOf(const Checker& piece) const {
    std::vector<int> squares;
    for (Position step : diagonals)
        if ((piece.IsSuperChecker || isForward(step, piece.Color)) && isEmpty(piece.Square + step))
            squares.push_back((piece.Square + step).Id());
    return squares;
}

std::vector<int> Core::jumpsOf(const Checker& piece) const {
    std::vector<int> squares;
    for (Position step : diagonals) {
        const Checker* neighbour = at(piece.Square + step);
        const Position landing = piece.Square + step + step;
        if (!neighbour || neighbour->Color == piece.Color || !isEmpty(landing))
            continue;
        // A forward landing passes both tests for a king. With one jump each way its list has
        // three entries, so an even pick goes forward two times in three.
        if (piece.IsSuperChecker)
            squares.push_back(landing.Id());
        if (isForward(step, piece.Color))
            squares.push_back(landing.Id());
    }
    return squares;
}

bool Core::canStep(CheckerColor side) const {
    return std::ranges::any_of(
        checkers_, [&](const Checker& piece) { return piece.Color == side && !stepsOf(piece).empty(); });
}

bool Core::canJump(CheckerColor side) const {
    return std::ranges::any_of(
        checkers_, [&](const Checker& piece) { return piece.Color == side && !jumpsOf(piece).empty(); });
}

std::vector<int> Core::targetsOf(const Checker& piece) const {
    if (ending_ || piece.Color != toMove_ || (jumping_ && piece.Id != selected_))
        return {};
    // One piece that can jump takes plain steps away from its whole side, so the pieces without a
    // jump get an empty list.
    return canJump(toMove_) ? jumpsOf(piece) : stepsOf(piece);
}

std::vector<int> Core::FindBeatCheckers() const {
    std::vector<int> beaters;
    // `jumpsOf` ignores the turn. `targetsOf` rules out the other side, a finished game and,
    // during a chain, every piece but the jumping one.
    for (const Checker& piece : checkers_)
        if (!jumpsOf(piece).empty() && !targetsOf(piece).empty())
            beaters.push_back(piece.Id);
    return beaters;
}

void Core::FindAvailableSquares(int checkerId) {
    if (jumping_)
        return;
    selected_.reset();
    if (const Checker* piece = checker(checkerId); piece && !targetsOf(*piece).empty())
        selected_ = checkerId;
}

std::vector<int> Core::availableSquares() const {
    return selected() ? targetsOf(*selected()) : std::vector<int>();
}

std::optional<Move> Core::TryToMoveChecker(int squareId) {
    if (std::ranges::count(availableSquares(), squareId) == 0)
        return std::nullopt;
    const Position from = selected()->Square;
    const Position to = Position::ofSquare(squareId);
    std::optional<Checker> captured;
    // A step changes X by 1 and a jump by 2. From (2, 5) to (4, 3), the jumped piece stands on (3,
    // 4). It is copied because the erasing destroys the original.
    if (std::abs(to.X - from.X) > 1) {
        captured = *at({(from.X + to.X) / 2, (from.Y + to.Y) / 2});
        std::erase_if(checkers_, [&](const Checker& piece) { return piece.Id == captured->Id; });
    }

    // Looked up after the erasing, which can shift the pieces within the vector.
    Checker& mover = *std::ranges::find(checkers_, *selected_, &Checker::Id);
    mover.Square = to;
    jumping_ = captured && !jumpsOf(mover).empty(); // Before the crowning, which therefore ends a turn.
    const bool crowned = !mover.IsSuperChecker && to.Y == farRow(mover.Color);
    if (crowned)
        mover.IsSuperChecker = true;
    if (!jumping_) {
        selected_.reset();
        toMove_ = opponentOf(toMove_);
    }
    // The turn must have passed by now, because the side that is to move is tested first.
    ending_ = CheckGameEnd();
    return Move{mover, captured, crowned};
}

std::optional<Ending> Core::CheckGameEnd() const {
    const auto isStuck = [this](CheckerColor side) { return !canStep(side) && !canJump(side); };
    // A side without pieces is stuck too, but its count of 0 leaves `noMoves` false.
    const auto lossOf = [this](CheckerColor side) { return Ending{opponentOf(side), count(side) > 0}; };
    if (isStuck(toMove_))
        return lossOf(toMove_);
    // A side can also lose out of turn, by blocking itself.
    if (isStuck(White))
        return lossOf(White);
    if (isStuck(Black) && canStep(White))
        return lossOf(Black);
    return std::nullopt;
}

} // namespace thistlecap::checkers
