/*
 * Checks the rules on small positions with no scene: a test places a few pawns, usually moves the
 * first, and reads the targets, turn, forfeits or ending that follow. Pawns are named by their
 * index in the list given to the board. Bottom steps towards smaller second coordinates and Upper
 * towards larger ones, while Left and Right do the same along the first coordinate, Left upwards
 * and Right downwards.
 */
#include "board/checkers-pawn/game_manager.h"
#include "board/checkers-pawn/match.h"

#include <gtest/gtest.h>

namespace thistlecap::pawn_checkers {
namespace {

using enum PlayerPosition;
using enum State;
using Fields = std::vector<Field>;

// Only pawn 0 is asked for its moves; the others are there to block it or be taken. The fields
// keep the order of movesOf, so the expected lists depend on it too.
Fields targetsOfFirst(Layout layout, std::vector<Pawn> pawns) {
    Fields fields;
    for (const Board::Move& move : Board(layout, std::move(pawns)).movesOf(0))
        fields.push_back(move.to);
    return fields;
}

TEST(PawnCheckersRules, EverySideStartsWithTwelve) {
    for (const Layout& layout : {OneVsOne, FourPlayers})
        for (PlayerPosition side : layout.turnOrder)
            EXPECT_EQ(Match(layout).board().count(side), 12);
}

TEST(PawnCheckersRules, PawnsStepForwardsAndJumpEitherWay) {
    // {5, 5} is a jump backwards over Upper's {4, 4}, and {2, 2} a step. {4, 2} holds a piece of
    // its own side, and {2, 4} would be a step backwards.
    EXPECT_EQ(targetsOfFirst(OneVsOne, {{Bottom, {3, 3}}, {Upper, {4, 4}}, {Bottom, {4, 2}}}),
              (Fields{{5, 5}, {2, 2}}));
    EXPECT_EQ(targetsOfFirst(FourPlayers, {{Left, {3, 5}}}), (Fields{{4, 6}, {4, 4}}));
    // The other step forwards, {3, 3}, lies in a cut-off corner.
    EXPECT_EQ(targetsOfFirst(FourPlayers, {{Right, {4, 4}}}), (Fields{{3, 5}}));
}

TEST(PawnCheckersRules, AQueenTakesOnePieceOnOrBehindItsField) {
    // The queen may stop short of {2, 2}, land on it, or pass it to {3, 3}; {4, 4} would be a
    // second piece, so the line ends there.
    EXPECT_EQ(targetsOfFirst(OneVsOne, {{Bottom, {0, 0}, Queen}, {Upper, {2, 2}}, {Upper, {4, 4}}}),
              (Fields{{1, 1}, {2, 2}, {3, 3}}));
    EXPECT_EQ(targetsOfFirst(OneVsOne, {{Bottom, {0, 0}, Queen}, {Bottom, {1, 1}}, {Upper, {2, 2}}}),
              Fields{});
    // The diagonal from {0, 4} to Upper's {4, 0} runs through the cut-off corner, which a queen
    // cannot cross, and her own pawn blocks the other.
    EXPECT_EQ(targetsOfFirst(FourPlayers, {{Bottom, {0, 4}, Queen}, {Bottom, {1, 5}}, {Upper, {4, 0}}}),
              Fields{});
}

TEST(PawnCheckersRules, PromotionIsOnTheOtherSidesHomeEdges) {
    for (Field field : {Field{4, 0}, {0, 6}, {15, 5}})
        EXPECT_TRUE(FourPlayers.promotes(field, Bottom));
    EXPECT_FALSE(FourPlayers.promotes({5, 15}, Bottom));
    EXPECT_FALSE(OneVsOne.promotes({0, 4}, Bottom));
    // The jump over {3, 1} ends on the far edge. The turn stays with Bottom although Upper's {0,
    // 0} could step to {1, 1}.
    Match match(Board(OneVsOne, {{Bottom, {2, 2}}, {Upper, {3, 1}}, {Upper, {0, 0}}}));
    EXPECT_TRUE(match.ExecuteMove(0, {4, 0})->promoted);
    EXPECT_EQ(match.turn(), Bottom);
}

TEST(PawnCheckersRules, BeatOrDieSparesTheMoverAndJudgesThePositionBeforeTheMove) {
    Match match(Board(OneVsOne, {{Bottom, {2, 4}},
                                 {Bottom, {4, 4}},
                                 {Bottom, {0, 2}},
                                 {Upper, {3, 3}},
                                 {Upper, {1, 1}},
                                 {Upper, {2, 0}}}));
    EXPECT_FALSE(match.ExecuteMove(3, {2, 2}));
    EXPECT_FALSE(match.ExecuteMove(0, {2, 4}));
    // Pawns 0 and 1 could both jump over {3, 3}, to {4, 2} and {2, 2}. Pawn 0 steps instead and is
    // spared, so pawn 1 is lost. Pawn 2 stays, as {2, 0} behind {1, 1} is occupied.
    EXPECT_EQ(match.ExecuteMove(0, {1, 3})->forfeited, std::vector{1});
    EXPECT_EQ(match.board().count(Bottom), 2);
    EXPECT_EQ(match.turn(), Upper);
}

TEST(PawnCheckersRules, OfTwoSidesABlockedOneLoses) {
    Match match(Board(OneVsOne, {{Bottom, {3, 3}}, {Bottom, {1, 1}}, {Upper, {0, 0}}}));
    // This fills the field where Upper's {0, 0} would land after jumping over {1, 1}, its last way
    // out.
    match.ExecuteMove(0, {2, 2});
    EXPECT_EQ(match.ending(), (Ending{Bottom, true}));
}

TEST(PawnCheckersRules, OfFourSidesTheOutAndTheBlockedArePassedOver) {
    Match match(Board(FourPlayers, {{Bottom, {8, 8}}, {Upper, {5, 15}}, {Left, {2, 6}}}));
    // Right has no pieces and Upper's pawn stands on its last row, so the turn skips both and
    // reaches Left.
    match.ExecuteMove(0, {9, 7});
    EXPECT_EQ(match.turn(), Left);
    EXPECT_FALSE(match.ending());
}

TEST(PawnCheckersRules, IfNobodyCanMoveMostPiecesWin) {
    std::vector<Pawn> pawns{{Bottom, {3, 5}}, {Left, {15, 5}}}; // The step ends under a cut-off corner.
    // Left's pawn on the far edge has no step left, and Bottom's has none after its move. One
    // piece each gives no winner; a second for Left decides it.
    Match level(Board(FourPlayers, pawns));
    level.ExecuteMove(0, {2, 4});
    EXPECT_EQ(level.ending(), (Ending{std::nullopt, true}));
    pawns.push_back({Left, {15, 7}});
    Match uneven(Board(FourPlayers, pawns));
    uneven.ExecuteMove(0, {2, 4});
    EXPECT_EQ(uneven.ending(), (Ending{Left, true}));
}

TEST(PawnCheckersRules, TeamsEndWithUppersLastPiece) {
    for (bool teams : {false, true}) {
        Layout layout = FourPlayers;
        layout.twoVtwo = teams;
        Match match(Board(layout, {{Bottom, {8, 8}}, {Upper, {7, 7}}, {Left, {2, 6}}}));
        // Jumping over {7, 7} takes Upper's last piece. Left still has one, so only the team game
        // is over.
        match.ExecuteMove(0, {6, 6});
        EXPECT_EQ(match.ending(), teams ? std::optional(Ending{Bottom}) : std::nullopt);
    }
}

TEST(PawnCheckersResult, SaysWhyTheGameEnded) {
    struct Case {
        Layout layout;
        std::vector<Pawn> pawns;
        Field to; // Of the first piece.
        const char* reason;
    };
    const std::vector<Pawn> level{{Bottom, {3, 5}}, {Left, {15, 5}}}; // The step ends under a cut-off corner.
    const std::vector<Pawn> uneven{{Bottom, {3, 5}}, {Left, {15, 5}}, {Left, {15, 7}}};
    for (const Case& test : {
             Case{OneVsOne, {{Bottom, {3, 3}}, {Upper, {2, 2}}}, {1, 1}, "Blue has no pieces left."},
             Case{OneVsOne,
                  {{Bottom, {3, 3}}, {Bottom, {1, 1}}, {Upper, {0, 0}}},
                  {2, 2},
                  "Blue cannot move."},
             Case{FourPlayers, {{Bottom, {8, 8}}, {Upper, {7, 7}}}, {6, 6}, "Red is the last with pieces."},
             Case{FourPlayers, level, {2, 4}, "Nobody can move, and Red and Green have the most pieces."},
             Case{FourPlayers, uneven, {2, 4}, "Nobody can move, and Green has the most pieces."},
         }) {
        Match match(Board(test.layout, test.pawns));
        // A refused move would leave the game running, so this stops the test before the reason is
        // read.
        ASSERT_TRUE(match.ExecuteMove(0, test.to)) << test.reason;
        ASSERT_TRUE(match.ending()) << test.reason;
        EXPECT_EQ(outcomeOf(match).detail, test.reason);
    }
}

} // namespace
} // namespace thistlecap::pawn_checkers
