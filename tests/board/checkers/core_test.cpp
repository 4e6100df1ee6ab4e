/*
 * Checks the checkers rules on bare Cores, with no scene or view. Squares are numbered along the
 * rows from the top, so 35 is row 4, column 3, and a forward step changes the number by 7 or 9.
 * The helpers ask Core for a piece's targets before trying a square, because TryToMoveChecker is
 * given the square alone. A piece keeps the number of its first square as its Id after it moves.
 */
#include "board/checkers/core.h"

#include <gtest/gtest.h>

namespace thistlecap::checkers {
namespace {

using enum CheckerColor;
using Ids = std::vector<int>;

Checker man(CheckerColor side, int square) {
    return {square, Position::ofSquare(square), side};
}

Checker king(CheckerColor side, int square) {
    return {square, Position::ofSquare(square), side, true};
}

Ids targets(Core& core, int piece) {
    core.FindAvailableSquares(piece);
    return core.availableSquares();
}

std::optional<Move> play(Core& core, int piece, int square) {
    core.FindAvailableSquares(piece);
    return core.TryToMoveChecker(square);
}

TEST(CheckersRules, StartingPosition) {
    Ids ids;
    for (const Checker& piece : PrepareBoard())
        ids.push_back(piece.Id);
    EXPECT_EQ(ids, (Ids{1,  3,  5,  7,  8,  10, 12, 14, 17, 19, 21, 23,
                        62, 60, 58, 56, 55, 53, 51, 49, 46, 44, 42, 40}));
    Core core;
    EXPECT_EQ(targets(core, 40), Ids{33});
    EXPECT_EQ(targets(core, 42), (Ids{33, 35}));
    EXPECT_EQ(targets(core, 49), Ids{});
    EXPECT_EQ(targets(core, 17), Ids{});
    EXPECT_FALSE(play(core, 42, 37));
}

TEST(CheckersRules, CapturingIsCompulsoryAndOnlyKingsDoItBackwards) {
    // From 35 a man may jump 26 to 17, but not 44 to 53, which lies behind it. While that jump is
    // open, 62 may not make a plain step.
    Core men(White, {man(White, 35), man(White, 62), man(Black, 26), man(Black, 44)});
    EXPECT_EQ(targets(men, 35), Ids{17});
    EXPECT_EQ(targets(men, 62), Ids{});
    Core kings(White, {king(White, 35), man(Black, 26), man(Black, 44)});
    EXPECT_EQ(targets(kings, 35), (Ids{17, 17, 53}));
}

TEST(CheckersRules, AChainOfJumpsKeepsItsPieceAndForgetsEarlierLandings) {
    Core core(White, {man(White, 51), man(White, 55), man(Black, 42), man(Black, 44), man(Black, 26),
                      man(Black, 46), man(Black, 1)});
    ASSERT_EQ(targets(core, 51), (Ids{33, 37}));
    EXPECT_EQ(core.TryToMoveChecker(33)->captured->Id, 42);
    EXPECT_EQ(core.CurrentMoveColor(), White);
    // Asking about 55, which could otherwise jump 46 to 37, still answers with 51's next jump,
    // from 33 over 26 to 19.
    EXPECT_EQ(targets(core, 55), Ids{19});
    EXPECT_EQ(core.FindBeatCheckers(), Ids{51});
    EXPECT_FALSE(core.TryToMoveChecker(37));
    EXPECT_TRUE(core.TryToMoveChecker(19));
    EXPECT_EQ(core.CurrentMoveColor(), Black);
}

TEST(CheckersRules, CrowningEndsTheTurn) {
    Core core(White, {man(White, 17), man(Black, 10), man(Black, 12)});
    // From 3 the new king could jump 12 to 21, yet the turn passes.
    EXPECT_TRUE(play(core, 17, 3)->crowned);
    EXPECT_EQ(core.CurrentMoveColor(), Black);
}

TEST(CheckersRules, Endings) {
    struct Case {
        const char* name;
        std::vector<Checker> pieces; // White moves the first.
        int to;
        std::optional<Ending> ending;
    };
    // In the third case White steps to 8 and is stuck behind 1, so it loses although Black is to
    // move. In the fourth, 40 can still jump 49 to 58, the square White has just left.
    for (const Case& test : std::vector<Case>{
             {"last piece", {man(White, 35), man(Black, 26)}, 17, Ending{White, false}},
             {"blocked", {man(White, 35), man(White, 62), man(Black, 55)}, 26, Ending{White, true}},
             {"blocks itself", {man(White, 17), man(Black, 1)}, 8, Ending{Black, true}},
             {"can still jump", {man(White, 58), man(Black, 40)}, 49, std::nullopt}}) {
        Core core(White, test.pieces);
        ASSERT_TRUE(play(core, test.pieces[0].Id, test.to)) << test.name;
        EXPECT_EQ(core.GameEnd(), test.ending) << test.name;
    }
}

} // namespace
} // namespace thistlecap::checkers
