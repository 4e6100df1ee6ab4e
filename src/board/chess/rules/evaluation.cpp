/*
 * Scores a position for White and decides whether a game is over. Evaluate adds one table entry
 * for each piece, then White's pair and castling bonuses minus Black's; the tables are built at
 * compile time. judge does not use that score: it asks the board for check, lawful moves and
 * recurrence, and looks at the pieces left.
 */
#include "board/chess/rules/evaluation.h"

#include "board/chess/rules/values.h"

namespace thistlecap::chess {
namespace {

using namespace cgValueModifiers;

// Codes run from -king to king, so adding `king` gives an index from 0 to 12: a White bishop (4)
// lands on 10, a Black one on 2.
constexpr int pieceCodes = 2 * king + 1;

/// For each square and piece code (offset by `king`), what that piece adds to White's score there.
using WorthTable = std::array<std::array<int, pieceCodes>, maxSquares>;

constexpr WorthTable makeWorthTable(int squareCount) {
    WorthTable table{};
    for (int square = 0; square < squareCount; ++square) {
        for (Piece kind = pawn; kind <= king; ++kind) {
            // Colour only flips the sign; the square bonus is the same for both sides. The queen's
            // bonus stays out of the score, though move ordering still uses it.
            const int worth = material[kind] + (kind == queen ? 0 : squareBonus(kind, square, squareCount));
            table[square][king + kind] = worth;
            table[square][king - kind] = -worth;
        }
    }
    return table;
}

constexpr int standardSquares = 64;
constexpr WorthTable standardWorth = makeWorthTable(standardSquares);
constexpr WorthTable materialWorth = makeWorthTable(maxSquares);

int sideBonus(const cgBoard& board, bool white, const std::array<int, pieceCodes>& counts) {
    const auto hasPair = [&](Piece kind) { return counts[king + coloured(kind, white)] >= 2; };
    int bonus = 0;
    bonus += hasPair(bishop) ? Value_BishopPairBonus : 0;
    bonus += hasPair(rook) ? Value_RookPairBonus : 0;
    bonus += board.longCastlingRights(white) ? Value_CastlingLongRights : 0;
    bonus += board.shortCastlingRights(white) ? Value_CastlingShortRights : 0;
    bonus += board.hasCastled(white) ? Value_Castle : 0;
    return bonus;
}

/// Anything more than a lone knight or bishop beside the two kings plays on.
bool hasMatingMaterial(const Placements& squares) {
    int minorPieces = 0;
    for (Piece piece : squares) {
        const Piece kind = kindOf(piece);
        if (kind == pawn || kind == rook || kind == queen)
            return true;
        // Both sides count together: king and bishop against king gives 1, which is a draw, while
        // a knight on each side gives 2 and plays on.
        minorPieces += kind == knight || kind == bishop;
    }
    return minorPieces > 1;
}

} // namespace

int Evaluate(const cgBoard& board) {
    const Placements& squares = board.squares();
    const WorthTable& worth = squares.size() == standardSquares ? standardWorth : materialWorth;
    std::array<int, pieceCodes> counts{};
    int score = 0;
    for (std::size_t square = 0; square < squares.size(); ++square) {
        if (squares[square] == noPiece)
            continue;
        const int code = king + squares[square];
        score += worth[square][code];
        ++counts[code];
    }
    return score + sideBonus(board, true, counts) - sideBonus(board, false, counts);
}

Standing judge(const cgBoard& board) {
    const bool checked = board.isChecked(board.whiteTurnToMove());
    // Having no move is tested before the draws, so a mating move that is also the hundredth quiet
    // ply counts as checkmate.
    if (board.findStrictLegalMoves(board.whiteTurnToMove()).empty())
        return checked ? Standing::Checkmate : Standing::Stalemate;
    if (!hasMatingMaterial(board.squares()))
        return Standing::NoMatingMaterial;
    const cgBoard::Recurrence recurrence = board.recurrence();
    if (recurrence.occurrences >= drawnOccurrences)
        return Standing::Repetition;
    if (recurrence.quietPlies >= drawnQuietPlies)
        return Standing::FiftyMoves;
    return checked ? Standing::Check : Standing::Playing;
}

} // namespace thistlecap::chess
