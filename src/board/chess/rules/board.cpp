/*
 * Keeps a position together with the history needed to undo it. move() completes a move's details,
 * applies it and stores the castling state from before; revert() uses these to step back exactly.
 * Each real move adds one entry to earlierCastling_, while a null move is only listed in moves_,
 * so whatever walks the history must skip null moves when it counts castling entries. Squares are
 * numbered row by row from Black's back row.
 */
#include "board/chess/rules/board.h"

#include "board/chess/rules/placements.h"
#include "board/chess/rules/values.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <utility>

namespace thistlecap::chess {
namespace {

/// The king goes just over halfway to the rook, and the rook lands on its other side.
cgSimpleMove castlingBetween(Square kingStart, Square rookStart, std::int8_t weight) {
    const int direction = rookStart < kingStart ? -1 : 1;
    // With the king on 60 and the rook on 63, the distance 3 gives (3 + 1) / 2 = 2, so the king
    // lands on 62 and the rook on 61. A rook on 56 gives 58 and 59.
    const int kingEnd = kingStart + direction * ((std::abs(rookStart - kingStart) + 1) / 2);
    return cgCastlingMove(kingStart, static_cast<Square>(kingEnd), weight, rookStart,
                          static_cast<Square>(kingEnd - direction));
}

} // namespace

void displacePieces(Placements& squares, const cgSimpleMove& move) {
    // Everything is lifted before anything lands: on a narrow board the rook ends where the king began.
    const Piece mover = std::exchange(squares[move.from], noPiece);
    if (move.isCastling())
        squares[move.secondTo] = std::exchange(squares[move.secondFrom], noPiece);
    else if (move.isEnPassant())
        squares[move.attackingSquare] = noPiece;
    // Written last: if king and rook stand side by side, the king's goal is the square that the
    // rook has just left.
    squares[move.to] = mover;
}

Placements cgBoard::defaultStartPosition() {
    return generatePlacements(8, 8);
}

cgBoard::cgBoard(Placements positions, int width, int height, bool castlingAllowed)
    : squares_(std::move(positions)), width_(width), height_(height),
      moveSets_(std::make_shared<cgMoveGenerator>(width, height)) {
    assert(std::ssize(squares_) == width * height && width * height <= maxSquares);
    for (bool white : {false, true})
        setUpSide(white, castlingAllowed);
}

void cgBoard::setUpSide(bool white, bool castlingAllowed) {
    using namespace cgValueModifiers;
    CastlingState& state = castling_[white];
    // A side without rooks can never castle, so it counts as done from the start.
    state.done = std::ranges::count(squares_, coloured(rook, white)) == 0;

    const auto found = std::ranges::find(squares_, coloured(king, white));
    // Without a king there are no rights to set up, and kingSquare later finds no king on the
    // stored square.
    if (found == squares_.end())
        return;
    const auto kingStart = static_cast<Square>(found - squares_.begin());
    kings_[white] = kingStart;

    // On an 8x8 board White's back row is 56 to 63 and Black's is 0 to 7.
    const int backRow = white ? height_ - 1 : 0;
    if (!castlingAllowed || kingStart / width_ != backRow)
        return;
    for (int column = 0; column < width_; ++column) {
        const auto square = static_cast<Square>(backRow * width_ + column);
        if (squares_[square] != coloured(rook, white))
            continue;
        if (square < kingStart) {
            castlings_[white].longSide = castlingBetween(kingStart, square, AlphaBeta_Weight_LongCastle);
            state.longRights = true;
        } else {
            castlings_[white].shortSide = castlingBetween(kingStart, square, AlphaBeta_Weight_ShortCastle);
            state.shortRights = true;
        }
    }
}

void cgBoard::move(cgSimpleMove move) {
    if (!move.isNull()) {
        const Piece mover = squares_[move.from];
        const bool white = mover > 0;
        // Must be read before the pieces are displaced, as the mover may overwrite the captured
        // one. Castling is left out because its squares can hold the side's own rook.
        move.capturedType = move.isCastling() ? noPiece : squares_[move.captureSquare()];
        // On an 8x8 board a white pawn queens below 8 and a black one from 56 up.
        move.queened =
            kindOf(mover) == pawn && (white ? move.to < width_ : move.to >= (height_ - 1) * width_);
        displacePieces(squares_, move);
        if (move.queened)
            squares_[move.to] = coloured(queen, white);
        if (kindOf(mover) == king)
            kings_[white] = move.to;
        // Saved before the update, so that revert gets the rights as they were.
        earlierCastling_.push_back(castling_);
        updateCastlingState(move, white);
        whiteTurnToMove_ = !whiteTurnToMove_;
    }
    moves_.push_back(move);
}

void cgBoard::updateCastlingState(const cgSimpleMove& move, bool white) {
    const auto disturbs = [&move](const cgSimpleMove& castling) {
        // Leaving the king's or rook's first square ends the right, and so does a capture on the
        // rook's. A rook going from 63 to 7 can thus end the short castling of both sides. Rights
        // are only ever cleared here, so a king that returns does not regain them.
        return move.from == castling.from || move.from == castling.secondFrom ||
               move.to == castling.secondFrom;
    };
    for (bool side : {false, true}) {
        castling_[side].longRights &= !disturbs(castlings_[side].longSide);
        castling_[side].shortRights &= !disturbs(castlings_[side].shortSide);
    }
    castling_[white].done |= move.isCastling();
}

void cgBoard::revert() {
    if (moves_.empty())
        return;
    const cgSimpleMove move = moves_.back();
    moves_.pop_back();
    // A null move changed neither squares, turn nor castling state, so removing it from the list
    // is enough.
    if (move.isNull())
        return;

    // The king is lifted before the rook goes back, and set down after it, because on a narrow
    // board their squares overlap.
    const Piece mover = std::exchange(squares_[move.to], noPiece);
    const bool white = mover > 0;
    if (move.isCastling())
        squares_[move.secondFrom] = std::exchange(squares_[move.secondTo], noPiece);
    else
        squares_[move.captureSquare()] = move.capturedType;
    // The queen on the last row turns back into the pawn that made the move.
    squares_[move.from] = move.queened ? coloured(pawn, white) : mover;
    if (kindOf(mover) == king)
        kings_[white] = move.from;
    castling_ = earlierCastling_.back();
    earlierCastling_.pop_back();
    whiteTurnToMove_ = !whiteTurnToMove_;
}

cgBoard& cgBoard::revertToStart() {
    while (!moves_.empty())
        revert();
    return *this;
}

// Takes the moves back on a copy of the squares alone, as far as the last that cannot be undone on a board.
cgBoard::Recurrence cgBoard::recurrence() const {
    const auto sameRights = [](const BySide<CastlingState>& a, const BySide<CastlingState>& b) {
        return std::ranges::equal(a, b, [](const CastlingState& x, const CastlingState& y) {
            // Compares the rights alone; whether a side has castled does not make a position
            // different.
            return x.longRights == y.longRights && x.shortRights == y.shortRights;
        });
    };
    Recurrence found;
    Placements earlier = squares_;
    auto rights = earlierCastling_.rbegin();
    for (auto move = moves_.rbegin(); move != moves_.rend(); ++move) {
        if (move->isNull())
            continue;
        const Piece mover = std::exchange(earlier[move->to], noPiece);
        if (move->isCastling())
            earlier[move->secondFrom] = std::exchange(earlier[move->secondTo], noPiece);
        else
            earlier[move->captureSquare()] = move->capturedType;
        earlier[move->from] = move->queened ? coloured(pawn, mover > 0) : mover;
        // Advances for real moves only, in step with the entries that move() saved.
        const BySide<CastlingState>& earlierRights = *rights++;
        // A capture or pawn move cannot be reversed, so no earlier position can equal this one.
        // The piece is looked at after the undo, which shows a new queen as the pawn it was.
        if (move->capturedType != noPiece || kindOf(earlier[move->from]) == pawn)
            break;
        ++found.quietPlies;
        // Only an even number of plies back has the same side to move. If both sides move a knight
        // out and back, the position matches after four.
        const bool sameSideToMove = found.quietPlies % 2 == 0;
        if (sameSideToMove && earlier == squares_ && sameRights(earlierRights, castling_))
            ++found.occurrences;
    }
    return found;
}

void cgBoard::LoadGame(const MoveList& game) {
    for (const cgSimpleMove& given : game) {
        // Only the two squares are taken from the given move; the rest comes from the check
        // against the current position. The moves before the first unlawful one stay on the board.
        const auto lawful = verifyLegality(given.from, given.dropSquare());
        if (!lawful)
            return;
        move(*lawful);
    }
}

std::optional<Square> cgBoard::kingSquare(bool white) const {
    // The stored square counts only if the king really stands there, which covers boards set up
    // without one.
    if (squares_[kings_[white]] != coloured(king, white))
        return std::nullopt;
    return kings_[white];
}

std::string cgBoard::squareName(Square square) const {
    // On an 8x8 board square 0 is a8 and square 63 is h1.
    return static_cast<char>('a' + square % width_) + std::to_string(height_ - square / width_);
}

std::optional<Square> cgBoard::IndexFromCellName(std::string_view name) const {
    for (Square square = 0; square < squares_.size(); ++square) {
        if (squareName(square) == name)
            return square;
    }
    return std::nullopt;
}

std::string cgBoard::boardToString() const {
    constexpr std::string_view letters = "kqbnrp.PRNBQK";
    std::string diagram;
    for (int square = 0; square < std::ssize(squares_); ++square) {
        if (square % width_ == 0)
            diagram += '\n';
        // Black's pieces are negative, so adding king moves the lowest value, Black's king, to
        // index 0 and an empty square to the dot.
        diagram += letters[squares_[square] + king];
    }
    return diagram;
}

} // namespace thistlecap::chess
