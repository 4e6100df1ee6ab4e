/*
 * Checks the engine's static evaluation, its choice of moves and its search depths on small fixed
 * positions. The positions are placed on the board or reached by replaying moves, and moves are
 * compared by name, such as d8h4. A plain minimax without pruning recomputes one set of scores as
 * a yardstick for the engine's own.
 */
#include "board/chess/rules/evaluation.h"
#include "board/chess/rules/search.h"
#include "positions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace thistlecap::chess {
namespace {

constexpr SearchDepths usualDepths{3, 4};

std::string bestMove(const cgBoard& board) {
    return nameOf(board, cgEngine(board, board.whiteTurnToMove(), usualDepths).makeMove().front());
}

// Plays the move on the caller's board and reverts it before returning, so the board comes back
// unchanged. At depth 0 the set holds one score, so its largest and smallest agree; deeper down,
// White's replies take the largest and Black's the smallest. Each line must have a legal reply
// until depth 0, as the last statement reads from the set.
int minimax(cgBoard& board, const cgSimpleMove& move, int depth, bool whiteReplies) {
    board.move(move);
    std::set<int> scores;
    if (depth == 0) {
        scores.insert(Evaluate(board));
    } else {
        for (const cgSimpleMove& reply : board.findLegalMoves(whiteReplies))
            scores.insert(minimax(board, reply, depth - 1, !whiteReplies));
    }
    board.revert();
    return whiteReplies ? *scores.rbegin() : *scores.begin();
}

TEST(ChessEvaluation, AddsMaterialSquaresPairsAndCastling) {
    EXPECT_EQ(Evaluate(cgBoard()), -10);
    EXPECT_EQ(Evaluate(after("e4")), 12);
    const cgBoard rooks = position("4k3/8/8/8/8/8/8/R3K2R", true);
    // This comes to 10152 and the castled position below to 10207: the 10000 and the 200 stay, and
    // only the small terms change.
    EXPECT_EQ(Evaluate(rooks), 2 * 5000 + 200 + 15 + 22 - 85);
    EXPECT_EQ(Evaluate(after("O-O", rooks)), 2 * 5000 + 200 + 7 + 85 - 85);
}

TEST(ChessSearch, FindsMatesAndMaterialForEitherSide) {
    EXPECT_EQ(bestMove(after("f3 e5 g4")), "d8h4");
    EXPECT_EQ(bestMove(after("e4 e5 Bc4 Nc6 Qh5 Nf6")), "h5f7");
    // The knight on c7 attacks the king on e8 and the queen on a8 at once.
    EXPECT_EQ(bestMove(position("q3k3/7p/8/3N4/8/8/7P/4K3")), "d5c7");
}

TEST(ChessSearch, MatesAtOnceAndDoesNotMistakeStalemateForMate) {
    const auto standingAfterBest = [](cgBoard board) {
        board.move(cgEngine(board, true, usualDepths).makeMove().front());
        return judge(board);
    };
    // Rh8 mates here, while taking the knight on a1 is the bait. In the next position Kb6 and Ka6
    // would both be stalemate.
    EXPECT_EQ(standingAfterBest(position("k7/8/1K6/8/8/8/8/n6R")), Standing::Checkmate);
    EXPECT_NE(standingAfterBest(position("k7/P7/8/1K6/8/8/8/8")), Standing::Stalemate);
}

TEST(ChessSearch, TheSideAheadShunsARepetitionThatTheSideBehindSeeks) {
    const cgBoard queenUp = position("4k3/8/8/8/8/8/8/3QK3");
    // The queen on d2 with the king on e8 has now stood twice with Black to move, so d3d2 would
    // make the third time and must score 0.
    const cgBoard ahead = after("Qd2 Kf8 Qd1 Ke8 Qd2 Kf8 Qd3 Ke8", queenUp);
    const MoveList moves = cgEngine(ahead, true, usualDepths).makeMove();
    const auto repeats =
        std::ranges::find(moves, "d3d2", [&](const auto& move) { return nameOf(ahead, move); });
    ASSERT_NE(repeats, moves.end());
    EXPECT_EQ(repeats->val, 0);
    EXPECT_GT(moves.front().val, 5000);

    EXPECT_EQ(bestMove(after("Qd2 Kf8 Qd1 Ke8 Qd2 Kf8 Qd1", queenUp)), "f8e8");
}

TEST(ChessSearch, PruningChangesNoScore) {
    cgBoard board = position("r3k3/1p3pp1/2n5/3pP3/8/2N2B2/5PP1/4K2R", true);
    cgEngine engine(board, true, {3, 3});
    for (const cgSimpleMove& move : engine.makeMove())
        EXPECT_EQ(move.val, minimax(board, move, 3, false)) << nameOf(board, move);
}

TEST(ChessSearch, LooksDeeperAfterPromisingMovesAndWhenMovesAreFew) {
    const cgBoard start;
    const cgEngine opening(start, true, usualDepths);
    std::set<std::string> deep;
    for (const cgSimpleMove& move : opening.moves()) {
        if (opening.depthAfter(move) == 4)
            deep.insert(nameOf(start, move));
    }
    EXPECT_EQ(deep, (std::set<std::string>{"b1c3", "e2e4", "g1f3"}));

    const cgEngine ending(position("4k3/8/8/8/8/8/P7/4K3"), true, {1, 1});
    EXPECT_EQ(ending.depthAfter(ending.moves().back()), 4);
}

TEST(ChessSearch, SkipsForcedPositionsAndCanBeCalledOff) {
    const cgEngine forced(position("4k3/8/8/8/8/8/6q1/7K"), true, usualDepths);
    EXPECT_TRUE(forced.finished());
    EXPECT_EQ(forced.moves().size(), 1u);
    EXPECT_TRUE(cgEngine(after("f3 e5 g4 Qh4"), true, usualDepths).makeMove().empty());

    cgEngine stopped(cgBoard(), true, usualDepths);
    // Returning false calls the search off, so progress stays at the first value that is not below
    // a quarter.
    stopped.makeMove([](float progress) { return progress < 0.25f; });
    EXPECT_FLOAT_EQ(stopped.progress(), 0.25f);
}

} // namespace
} // namespace thistlecap::chess
