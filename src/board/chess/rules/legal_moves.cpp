/*
 * Finds the moves of one side and tells whether its king is attacked. A MoveFinder is built for
 * each question and keeps references into the board, so the board must outlive it and stay
 * unchanged. findCandidates first looks outward from the king for checks and pins, then lists only
 * moves that land where those allow, and sorts them. The board's two list functions differ in the
 * filter they run afterwards: the strict one replays doubtful moves on a copy, the search's one
 * only looks at the king's target square.
 */
#include "board/chess/rules/board.h"
#include "board/chess/rules/values.h"

#include <algorithm>
#include <bitset>
#include <cstdlib>

namespace thistlecap::chess {

using namespace cgValueModifiers;

/// Lists one side's moves in one position.
class MoveFinder {
public:
    MoveFinder(const cgBoard& board, bool white)
        : board_(board), squares_(board.squares_), sets_(*board.moveSets_), white_(white),
          king_(board.kingSquare(white)) {}

    /// Every move that respects pins and answers a check. Only king moves and en passant can still be
    /// unlawful.
    MoveList findCandidates() {
        constexpr std::size_t usualMost = 64;
        found_.reserve(usualMost);
        // This has to run before any move is added, because allowedTargets reads its results.
        // Without a king nothing is restricted.
        if (king_)
            findChecksAndPins();
        for (Square from = 0; from < squares_.size(); ++from) {
            if (belongsTo(squares_[from], white_))
                addMovesFrom(from);
        }
        addEnPassant();
        if (board_.longCastlingRights(white_))
            addCastling(board_.castlings_[white_].longSide);
        if (board_.shortCastlingRights(white_))
            addCastling(board_.castlings_[white_].shortSide);
        std::ranges::sort(found_, [this](const auto& a, const auto& b) { return promise(a) > promise(b); });
        // The list is moved out, so a finder can give its candidates only once. The two exposure
        // tests stay usable, as they never read it.
        return std::move(found_);
    }

    bool isChecked() const { return king_ && isAttacked(squares_, *king_); }

    /// The exact test, for the two kinds of move that pins and checks do not settle.
    bool exposesKing(const cgSimpleMove& move) const {
        // En passant empties two squares at once, which the pin search cannot see. With king a5,
        // own pawn b5, enemy pawn c5 and enemy rook h5, the ray stops at c5 and records no pin,
        // yet the capture opens the whole rank.
        if (!king_ || (move.from != *king_ && !move.isEnPassant()))
            return false;
        // The king has to be lifted off its old square: stepping straight back from a rook leaves
        // it on the same line, which its own body would otherwise seem to block.
        Placements after = squares_;
        displacePieces(after, move);
        return isAttacked(after, move.from == *king_ ? move.to : *king_);
    }

    /// The cheap test: it misses pawns, guarded pieces and lines through the king itself.
    bool plainlyExposesKing(const cgSimpleMove& move) const {
        // An empty `king_` equals no square, so a side without a king passes this test with every
        // move.
        return move.from == king_ && move.capturedType == noPiece && isAttackedByPiece(squares_, move.to);
    }

private:
    using SquareSet = std::bitset<maxSquares>;

    struct Pin {
        Square piece;
        SquareSet line;
    };

    Piece enemy(Piece kind) const { return coloured(kind, !white_); }

    /// Whether the piece is an enemy that moves the way that kind does.
    bool movesLike(Piece piece, Piece kind) const {
        // Queens are matched on rook and bishop rays only, which together cover all their lines,
        // so no search needs a pass for queens.
        return piece == enemy(kind) || (piece == enemy(queen) && (kind == rook || kind == bishop));
    }

    /// Attacks are mutual: an enemy knight attacks this square if a knight here could take it.
    bool isAttackedByPiece(const Placements& squares, Square square) const {
        for (Piece kind : {bishop, rook, knight, king}) {
            for (const auto& ray : sets_.moveSetFor(kind, square).rays) {
                const auto met =
                    std::ranges::find_if(ray, [&](auto at) { return squares[at.square] != noPiece; });
                if (met != ray.end() && movesLike(squares[met->square], kind))
                    return true;
            }
        }
        return false;
    }

    const std::vector<Square>& diagonalsAhead(Square square) const {
        // The lookup uses our own colour on purpose: the squares a White pawn on e4 could capture
        // on, d5 and f5, are those from which a Black pawn attacks e4.
        return sets_.moveSetFor(coloured(pawn, white_), square).pawnCaptures;
    }

    bool isAttacked(const Placements& squares, Square square) const {
        const auto holdsPawn = [&](Square at) { return squares[at] == enemy(pawn); };
        return std::ranges::any_of(diagonalsAhead(square), holdsPawn) || isAttackedByPiece(squares, square);
    }

    void findChecksAndPins() {
        // Each check narrows the same set. Two checks at once, say by a rook and a knight, share
        // no square, so the set becomes empty and only king moves remain.
        for (Piece kind : {bishop, rook, knight}) {
            for (const auto& ray : sets_.moveSetFor(kind, *king_).rays)
                lookAlong(ray, kind);
        }
        for (Square square : diagonalsAhead(*king_)) {
            if (squares_[square] == enemy(pawn))
                answersToCheck_ &= SquareSet().set(square);
        }
    }

    /// Follows one ray out from the king, to an enemy that checks or pins along it.
    void lookAlong(const cgMoveSet::Ray& ray, Piece kind) {
        SquareSet line;
        int shields = 0;
        Square shield = 0;
        for (const auto& at : ray) {
            // The enemy's own square is part of the line, so capturing it counts as an answer.
            // With the king on e1 and a rook on e8, the line is e2 to e8.
            line.set(at.square);
            const Piece piece = squares_[at.square];
            if (piece == noPiece)
                continue;
            // Only the first own piece can be a shield. A second one falls through to the return,
            // since two pieces in the way mean that neither is pinned.
            if (belongsTo(piece, white_) && ++shields == 1) {
                shield = at.square;
                continue;
            }
            if (movesLike(piece, kind) && shields == 0)
                answersToCheck_ &= line;
            else if (movesLike(piece, kind))
                pins_.push_back({shield, line});
            return;
        }
    }

    SquareSet allowedTargets(Square from) const {
        // King moves are not limited here, because the check line says where others may block, not
        // where the king is out of reach. The callers' filters deal with them.
        if (from == king_)
            return SquareSet().set();
        // A square lies on at most one line from the king, so a piece has at most one pin. It may
        // still slide along that line or take the pinning piece.
        const auto pin = std::ranges::find(pins_, from, &Pin::piece);
        return pin == pins_.end() ? answersToCheck_ : answersToCheck_ & pin->line;
    }

    void addMovesFrom(Square from) {
        const cgMoveSet& set = sets_.moveSetFor(squares_[from], from);
        const SquareSet allowed = allowedTargets(from);
        for (const auto& ray : set.rays) {
            for (const auto& [to, weight] : ray) {
                if (squares_[to] != noPiece) {
                    if (allowed[to] && kindOf(squares_[from]) != pawn)
                        addCapture(from, to);
                    break;
                }
                // A forbidden square does not end the ray: a bishop may pass over several of them
                // to reach the one that blocks a check.
                if (allowed[to])
                    found_.push_back({.from = from, .to = to, .positionalVal = weight});
            }
        }
        for (Square to : set.pawnCaptures) {
            if (allowed[to])
                addCapture(from, to);
        }
    }

    void addCapture(Square from, Square to) {
        const Piece victim = squares_[to];
        // Pawn diagonals arrive here without a look at what stands on them, so this test also
        // keeps pawns from moving diagonally without a capture.
        if (!belongsTo(victim, !white_))
            return;
        const auto weight = victim == enemy(king) ? AlphaBeta_Weight_Check : AlphaBeta_Weight_Capture;
        found_.push_back({.from = from, .to = to, .positionalVal = weight, .capturedType = victim});
    }

    void addEnPassant() {
        if (board_.moves_.empty() || board_.moves_.back().isNull())
            return;
        const cgSimpleMove& last = board_.moves_.back();
        // Requiring an enemy pawn also gives no en passant when the list is asked for the side
        // that has just moved.
        if (squares_[last.to] != enemy(pawn) || std::abs(last.from - last.to) != 2 * board_.width_)
            return;
        // The square stepped over is the mean of the two: e2 to e4 is 52 to 36 on a standard
        // board, which gives 44, e3.
        const auto passed = static_cast<Square>((last.from + last.to) / 2);
        // Looked up backwards: the squares that an enemy pawn on the passed square could capture
        // on are those from which our pawns can capture it there.
        for (Square from : sets_.moveSetFor(enemy(pawn), passed).pawnCaptures) {
            if (squares_[from] != coloured(pawn, white_))
                continue;
            // A check is answered by landing in its way or by removing the pawn that gives it.
            if (allowedTargets(from)[passed] || allowedTargets(from)[last.to])
                found_.push_back(cgEnPassantMove(from, passed, AlphaBeta_Weight_Capture, last.to));
        }
    }

    void addCastling(const cgSimpleMove& castling) {
        if (castling.from != king_)
            return;
        const auto [firstPiece, secondPiece] = std::minmax(castling.from, castling.secondFrom);
        for (int between = firstPiece + 1; between < secondPiece; ++between) {
            if (squares_[between] != noPiece)
                return;
        }
        const auto [pathStart, pathEnd] = std::minmax(castling.from, castling.to);
        // The king may not start on, cross or land on an attacked square, but the rook may. With
        // the king going from 60 to 58 and the rook on 56, squares 57 to 59 must be empty while
        // only 58 to 60 are tested for attack.
        for (Square crossed = pathStart; crossed <= pathEnd; ++crossed) {
            if (isAttacked(squares_, crossed))
                return;
        }
        found_.push_back(castling);
    }

    /// Weight first; among captures, the biggest victim by the smallest attacker, which lets the search cut
    /// early.
    int promise(const cgSimpleMove& move) const {
        constexpr std::array<int, king + 1> size = {0, 1, 4, 2, 3, 5, 6};
        constexpr int sizes = 8;
        const int victim = size[kindOf(move.capturedType)];
        // Sizes stay below 8, so a lesser term never outweighs a greater one. At equal weight w,
        // pawn takes queen gives 64w + 39 and queen takes pawn 64w + 3.
        return (move.positionalVal * sizes + victim) * sizes - size[kindOf(squares_[move.from])];
    }

    const cgBoard& board_;
    const Placements& squares_;
    const cgMoveGenerator& sets_;
    bool white_;
    std::optional<Square> king_;
    SquareSet answersToCheck_ = SquareSet().set(); ///< Where a piece other than the king has to land.
    std::vector<Pin> pins_;
    MoveList found_;
};

MoveList cgBoard::findStrictLegalMoves(bool white) const {
    MoveFinder finder(*this, white);
    MoveList found = finder.findCandidates();
    std::erase_if(found, [&](const cgSimpleMove& move) { return finder.exposesKing(move); });
    return found;
}

MoveList cgBoard::findLegalMoves(bool white) const {
    MoveFinder finder(*this, white);
    MoveList found = finder.findCandidates();
    std::erase_if(found, [&](const cgSimpleMove& move) { return finder.plainlyExposesKing(move); });
    // The null move has both squares at 0, so code that receives this list must test isNull before
    // it reads them.
    if (found.empty())
        found.push_back({.kind = cgSimpleMove::Kind::Null});
    return found;
}

std::optional<cgSimpleMove> cgBoard::verifyLegality(Square from, Square drop) const {
    for (const cgSimpleMove& move : findStrictLegalMoves(whiteTurnToMove_)) {
        // A castling is matched by the rook's square, which no ordinary move of that king can
        // share, as its own rook stands there.
        if (move.from == from && move.dropSquare() == drop)
            return move;
    }
    return std::nullopt;
}

bool cgBoard::isChecked(bool white) const {
    return MoveFinder(*this, white).isChecked();
}

} // namespace thistlecap::chess
