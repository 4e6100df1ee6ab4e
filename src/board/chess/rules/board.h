#pragma once

#include "board/chess/rules/move.h"
#include "board/chess/rules/move_sets.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace thistlecap::chess {

/// One piece code for each square of a board.
using Placements = std::vector<Piece>;

/// A position together with the moves that led to it. A copy is independent and may go to another thread.
class cgBoard {
public:
    /// The standard start position.
    static Placements defaultStartPosition();

    /// White is to move. A king on its back rank may castle with the rooks that start beside it.
    explicit cgBoard(Placements positions = defaultStartPosition(), int width = 8, int height = 8,
                     bool castlingAllowed = true);

    const Placements& squares() const { return squares_; }
    /// The moves made so far, oldest first.
    const MoveList& moves() const { return moves_; }
    int boardWidth() const { return width_; }
    int boardHeight() const { return height_; }
    bool whiteTurnToMove() const { return whiteTurnToMove_; }

    /// Makes a move from one of the lists below; a pawn on the far rank becomes a queen.
    void move(cgSimpleMove move);
    /// Takes the last move back, if there is one.
    void revert();
    /// Takes every move back.
    cgBoard& revertToStart();
    /// Plays the moves in order, and stops at the first that is not legal.
    void LoadGame(const MoveList& game);

    /// The moves that the laws of chess allow, most promising first. Empty at mate and stalemate.
    MoveList findStrictLegalMoves(bool white) const;
    /// The search's cheaper list: a king may walk into capture, and a side with no move gets a null move.
    MoveList findLegalMoves(bool white) const;
    /// The lawful move of the side to move from that square to that one, if there is one. A king castles
    /// onto its rook's square.
    std::optional<cgSimpleMove> verifyLegality(Square from, Square drop) const;
    /// Whether that side's king is attacked.
    bool isChecked(bool white) const;

    /// Whether the king and the rook of that wing are still where they started, unmoved.
    bool longCastlingRights(bool white) const { return castling_[white].longRights; }
    bool shortCastlingRights(bool white) const { return castling_[white].shortRights; }
    /// Also true for a side that started without a rook.
    bool hasCastled(bool white) const { return castling_[white].done; }

    /// Since a pawn last moved or a piece was last taken.
    struct Recurrence {
        int quietPlies = 0;
        int occurrences = 1; ///< Of the position now on the board, with the same side to move and castlings.
    };
    Recurrence recurrence() const;

    /// Where that side's king stands; nothing once the search has captured it.
    std::optional<Square> kingSquare(bool white) const;
    /// A name such as "e4".
    std::string squareName(Square square) const;
    /// The square of that name, if the board has one.
    std::optional<Square> IndexFromCellName(std::string_view name) const;
    /// A diagram for the log, one rank a line.
    std::string boardToString() const;

private:
    friend class MoveFinder;

    struct CastlingState {
        bool longRights = false;
        bool shortRights = false;
        bool done = false;
    };
    /// The two castlings as they would be played, fixed by where the pieces started.
    struct Castlings {
        cgSimpleMove longSide;
        cgSimpleMove shortSide;
    };
    /// Indexed by "is White".
    template <class T>
    using BySide = std::array<T, 2>;

    void setUpSide(bool white, bool castlingAllowed);
    void updateCastlingState(const cgSimpleMove& move, bool white);

    Placements squares_;
    MoveList moves_;
    int width_;
    int height_;
    bool whiteTurnToMove_ = true;
    BySide<Square> kings_{};
    BySide<Castlings> castlings_{};
    BySide<CastlingState> castling_{};
    std::vector<BySide<CastlingState>> earlierCastling_;
    std::shared_ptr<const cgMoveGenerator> moveSets_;
};

/// Moves the pieces that a move moves and removes the one that it takes. Promotion is left to the caller.
void displacePieces(Placements& squares, const cgSimpleMove& move);

} // namespace thistlecap::chess
