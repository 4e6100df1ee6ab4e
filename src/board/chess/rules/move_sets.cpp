/*
 * Fills, for each square of an empty board, the table of places where each kind of piece could go.
 * The constructor does all the work: sliding pieces, leapers and pawns all go through findRay,
 * which walks one direction until its reach or the edge ends it. Occupied squares play no part
 * here; whoever reads the rays has to stop at them.
 */
#include "board/chess/rules/move_sets.h"

#include "board/chess/rules/values.h"

namespace thistlecap::chess {
namespace {

using Step = cgMoveGenerator::Step;

constexpr Step queenSteps[] = {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}};
constexpr Step rookSteps[] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
constexpr Step bishopSteps[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
constexpr Step knightLeaps[] = {{-1, -2}, {1, -2}, {-2, -1}, {-2, 1}, {-1, 2}, {1, 2}, {2, -1}, {2, 1}};
// No side of a board is longer than its number of squares, so the edge test ends the walk first.
constexpr int toTheEdge = maxSquares;

} // namespace

cgMoveGenerator::cgMoveGenerator(int width, int height)
    : width_(width), height_(height), sets_(width * height) {
    for (int square = 0; square < width * height; ++square) {
        auto& sets = sets_[square];
        sets[queen] = FindRayMoves(queen, square, queenSteps, toTheEdge);
        sets[rook] = FindRayMoves(rook, square, rookSteps, toTheEdge);
        sets[bishop] = FindRayMoves(bishop, square, bishopSteps, toTheEdge);
        sets[knight] = FindRayMoves(knight, square, knightLeaps, 1);
        sets[king] = FindRayMoves(king, square, queenSteps, 1);
        sets[pawn] = EmulatePawnAt(square, true);
        // Slot 0 is free for this, since no kind of piece has code 0.
        sets[blackPawnSlot] = EmulatePawnAt(square, false);
    }
}

cgMoveSet::Ray cgMoveGenerator::findRay(Piece kind, int from, Step step, int reach) const {
    const auto bonus = [&](int square) {
        return cgValueModifiers::squareBonus(kind, square, width_ * height_);
    };
    cgMoveSet::Ray ray;
    for (int distance = 1; distance <= reach; ++distance) {
        const int column = from % width_ + step.columns * distance;
        const int row = from / width_ + step.rows * distance;
        // Columns and rows are tested apart because a bare index would wrap: one step right from
        // h4 (39) would be 40, which is a3.
        if (column < 0 || column >= width_ || row < 0 || row >= height_)
            break;
        const int square = row * width_ + column;
        // The gain is the difference between the two bonuses and has to fit in eight bits, so it
        // limits how far apart bonuses may lie.
        ray.push_back({static_cast<Square>(square), static_cast<std::int8_t>(bonus(square) - bonus(from))});
    }
    return ray;
}

cgMoveSet cgMoveGenerator::FindRayMoves(Piece kind, int from, std::span<const Step> steps, int reach) const {
    cgMoveSet set;
    for (Step step : steps) {
        if (auto ray = findRay(kind, from, step, reach); !ray.empty())
            set.rays.push_back(std::move(ray));
    }
    return set;
}

cgMoveSet cgMoveGenerator::EmulatePawnAt(int from, bool white) const {
    const int forward = white ? -1 : 1;
    const int homeRow = white ? height_ - 2 : 1;
    cgMoveSet set;
    // The double step is the second square of the ray, so a piece directly ahead blocks it too. On
    // the last row the ray is empty but still stored.
    set.rays.push_back(findRay(pawn, from, {0, forward}, from / width_ == homeRow ? 2 : 1));
    for (int sideways : {-1, 1}) {
        for (const auto& target : findRay(pawn, from, {sideways, forward}, 1))
            set.pawnCaptures.push_back(target.square);
    }
    return set;
}

} // namespace thistlecap::chess
