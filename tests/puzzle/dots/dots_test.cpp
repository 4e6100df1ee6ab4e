/*
 * Checks the rules of the dots game directly on Board, firstSeat and KingDraw, then plays whole
 * matches through the Driver that the fixture owns. The fixture's helper claims the edges in a
 * fixed order and needs a scene with a CreateGameBoard to be loaded first.
 */
#include "driver/driver.h"
#include "puzzle/dots/match.h"

#include <gtest/gtest.h>

namespace thistlecap::dots {
namespace {

TEST(DotsRules, OneEdgeCanCloseTwoBoxes) {
    // Two boxes side by side have seven edges. The six claimed first leave out the upright at x =
    // 1, which both boxes share, so neither box can close before it.
    Board board(2, 1);
    for (const Edge edge :
         {Edge{false, 0, 0}, {false, 1, 0}, {false, 0, 1}, {false, 1, 1}, {true, 0, 0}, {true, 2, 0}})
        EXPECT_TRUE(board.claim(edge).empty());
    EXPECT_EQ(board.claim({true, 1, 0}).size(), 2u);
    EXPECT_TRUE(board.isFull());
}

TEST(DotsRules, TheFirstSeatAndTheKingsFollowTheirOdds) {
    // The odds are not equal shares: of three seats, 0.61 gives seat 2, though 3 × 0.61 = 1.83
    // would round down to 1. A draw of exactly 1 must still give the last seat, not one past it.
    for (const auto& [seats, drawn, seat] :
         {std::tuple{2, 0.5f, 1}, {3, 0.3f, 0}, {3, 0.61f, 2}, {4, 0.75f, 2}, {4, 1.f, 3}})
        EXPECT_EQ(firstSeat(seats, drawn), seat);

    Random unlucky;
    unlucky.script(std::vector(100, 99.f));
    KingDraw draw;
    // Even when each draw is 99, kings come at boxes 14, 28, 42, 56 and 70, and after these five
    // there are no more.
    for (int box = 1; box <= 100; ++box)
        EXPECT_EQ(draw.isKing(unlucky), box % 14 == 0 && box <= 70) << box;
}

class Dots : public testing::Test {
protected:
    /// Taps every edge, row by row, beside its middle as a finger would.
    void drawEveryEdge(float pause) {
        game.wait(2.3f);
        const CreateGameBoard& board = game.the<CreateGameBoard>();
        // Horizontal edges have one row more than the boxes and uprights one column more, so at y
        // = usualSize only horizontals are left.
        for (int y = 0; y <= usualSize; ++y)
            for (const bool vertical : {false, true})
                for (int x = 0; x < usualSize + vertical && y < usualSize + !vertical; ++x) {
                    game.tap(Vec2(board.object().toWorld({board.placeOf({vertical, x, y}) + 20.f, 0})));
                    game.wait(pause);
                    // A match can end before the last edge, and taps after that would land on the
                    // result.
                    if (game.shows("Play again"))
                        return;
                }
    }

    Driver game;
};

TEST_F(Dots, EveryMatchIsPlayedToItsResult) {
    for (const auto& [players, detail] : {std::pair{"2 players", "Both tie on 32 boxes"},
                                          {"3 players", "Blue closed the most boxes."},
                                          {"4 players", "Everyone ties on 16 boxes"}}) {
        game.load("DotsMenu");
        game.press(players);
        drawEveryEdge(0);
        EXPECT_EQ(scene().findAllTagged("mark box").size(), 64u);
        ASSERT_TRUE(game.waitForText(detail)) << players;
        EXPECT_TRUE(game.shows("Boxes closed")) << players;
        // Behind the result it is no one's turn: the rim is plain and every chip alike.
        EXPECT_EQ(game.the<CreateGameBoard>().rim, ui::wood) << players;
        for (const ui::ScoreChip* chip : scene().findAll<ui::ScoreChip>()) {
            EXPECT_EQ(chip->turn, ui::ScoreChip::Turn::None) << players;
            EXPECT_EQ(chip->object().parent()->localScale, Vec3(1)) << players;
        }
        game.press("Menu");
        EXPECT_EQ(game.sceneName(), "DotsMenu");
    }
    EXPECT_TRUE(game.errors().empty());
}

TEST_F(Dots, OnePlayerWinsByBeingQuickEvenWithNoStoredSize) {
    game.load("play1");
    drawEveryEdge(0.35f);
    ASSERT_TRUE(game.waitForText("You win!"));
    game.press("Play again");
    // No edge is tapped in this time, so the second match ends on the clock without a crown.
    game.wait(60.3f);
    drawEveryEdge(0);
    EXPECT_TRUE(game.waitForText("You lose"));
    EXPECT_TRUE(game.shows("Time ran out: 0 of 5 crowns"));
    EXPECT_TRUE(scene().findAllTagged("is play").empty());
}

} // namespace
} // namespace thistlecap::dots
