#pragma once

#include "board/chess/rules/board.h"

#include <functional>

namespace thistlecap::chess {

/// How many plies the computer looks beyond its own move.
struct SearchDepths {
    int weak = 4;    ///< After an ordinary move.
    int strong = 4;  ///< After a capture, a castling or a clear positional gain.
    int endGame = 4; ///< After any move, when there are few to choose from.
};

inline constexpr int difficultyLevels = 4;
/// The level of the games that the chess menu starts.
inline constexpr int usualDifficulty = 2;

/// The depths of a level, counted from 1. One out of range counts as the nearest.
SearchDepths depthsForDifficulty(int level);

/// The computer player: one analysis of one position, by a fixed-depth alpha-beta search of every lawful
/// move. It owns its board, so it can run on any thread, all at once or a move at a time.
class cgEngine {
public:
    cgEngine(cgBoard board, bool moveAsWhite, SearchDepths depths);

    /// Scores the next move. Does nothing once finished.
    void analyseNextMove();
    /// Scores all the moves and returns them. After each, `goOn` hears the progress and may call the search
    /// off.
    const MoveList& makeMove(const std::function<bool(float progress)>& goOn = {});

    /// True at once for a side with one move or none: there is nothing to weigh.
    bool finished() const { return analysed_ == moves_.size(); }
    /// The share of the moves that has been scored, 0 to 1.
    float progress() const;
    /// The side's moves; once finished, scored and best first.
    const MoveList& moves() const { return moves_; }
    /// How many plies follow that first move.
    int depthAfter(const cgSimpleMove& move) const;

private:
    int scoreFirstMove(const cgSimpleMove& move);
    int alfaBeta(const cgSimpleMove& node, int depth, int alpha, int beta, bool maximizing);

    cgBoard board_;
    bool moveAsWhite_;
    SearchDepths depths_;
    MoveList moves_;
    std::size_t analysed_;
};

/// How many of the sorted moves are close enough to the best to vary an opening with.
int countNearBest(const MoveList& sorted);

} // namespace thistlecap::chess
