#pragma once

#include "board/chess/rules/piece.h"

#include <array>
#include <span>
#include <vector>

namespace thistlecap::chess {

/// Where one kind of piece could go from one square of an empty board.
struct cgMoveSet {
    struct Target {
        Square square;
        std::int8_t positionalValue; ///< What the piece gains in the square tables by going there.
    };
    /// Squares in a line, nearest first: a piece on one of them shuts off the rest.
    using Ray = std::vector<Target>;

    std::vector<Ray> rays;            ///< A leap is a ray of one square. A pawn cannot capture along its ray.
    std::vector<Square> pawnCaptures; ///< A pawn's diagonals.
};

/// Works out every move set of a board size once, so that finding moves is only a matter of looking them up.
class cgMoveGenerator {
public:
    cgMoveGenerator(int width, int height);

    /// The set of that piece on that square. Colour matters only to pawns.
    const cgMoveSet& moveSetFor(Piece piece, Square square) const {
        return sets_[square][piece == -pawn ? blackPawnSlot : kindOf(piece)];
    }

    /// A displacement in columns to the right and rows towards White.
    struct Step {
        int columns;
        int rows;
    };

private:
    static constexpr int blackPawnSlot = 0;

    cgMoveSet::Ray findRay(Piece kind, int from, Step step, int reach) const;
    cgMoveSet FindRayMoves(Piece kind, int from, std::span<const Step> steps, int reach) const;
    cgMoveSet EmulatePawnAt(int from, bool white) const;

    int width_;
    int height_;
    std::vector<std::array<cgMoveSet, king + 1>> sets_;
};

} // namespace thistlecap::chess
