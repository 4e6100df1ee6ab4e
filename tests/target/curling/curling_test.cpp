/*
 * Checks the scoring of curling stones and plays whole games for one to four players. Tests go
 * from turn to turn with nextTurn(), then either aim at the middle with drawToMiddle() or waste
 * the stone with a weak or backward flick. Where exact points matter, the stone is shot first and
 * then moved by hand to the wanted ring before it is judged.
 */
#include "target/common/target_fixture.h"
#include "target/curling/referee.h"

namespace thistlecap::curling {
namespace {

class Curling : public target::TargetGame {
protected:
    void begin(std::string_view players) {
        game.load("MiniCurlingMenu");
        game.press(players);
    }
    /// Plays for the middle, once no obstacle is in the way or about to be.
    void drawToMiddle() {
        if (game.sees("penguin")) {
            const Object& penguin = game.object("obstacle");
            // The shot is timed by the penguin crossing the middle. If it never does, the failed
            // assertion leaves this helper alone, without a shot, and the caller's loop goes on.
            ASSERT_TRUE(game.waitUntil([&] { return std::abs(penguin.position().y) < 0.3f; }));
        }
        flick(*ready(), 0.6f, 2);
    }
};

TEST(CurlingRules, TheInnermostRingScoresAndOnlyALoneRingLights) {
    constexpr std::optional<int> none;
    using Case = std::tuple<RingCounts, std::optional<int>, std::optional<int>>;
    // Each row holds the counts for the three rings from the outermost in, then the ring that
    // scores and the ring that lights. In these rows a ring lights when its count is above both
    // others: {1, 2, 1} lights ring 1, while {1, 1, 1} scores the innermost ring and lights none.
    // {1, 0, 1} scores nothing, because the ring between was not met.
    for (const auto& [met, scoring, lit] :
         {Case{{0, 0, 0}, none, none}, Case{{1, 0, 0}, 0, 0}, Case{{1, 1, 0}, 1, none},
          Case{{1, 1, 1}, 2, none}, Case{{0, 1, 1}, 2, none}, Case{{1, 2, 1}, 1, 1},
          Case{{1, 0, 1}, none, none}}) {
        EXPECT_EQ(scoringRing(met), scoring) << testing::PrintToString(met);
        EXPECT_EQ(litRing(met), lit) << testing::PrintToString(met);
    }
}

TEST_F(Curling, AStoneScoresTheRingThatItRestsOn) {
    begin("1 player");
    int total = 0;
    for (const auto& [offCentre, points] : {std::pair{4.5f, 20}, {2.5f, 50}, {0.f, 100}}) {
        ASSERT_TRUE(nextTurn());
        target::Shooter& stone = *ready();
        flick(stone, 180, 0.8f);
        game.wait(2.9f);
        // The backward flick spends the turn, and the stone is then set down before its points are
        // given. At 4.5, 2.5 and 0 from the centre the total goes 20, 70, 170.
        stone.object().setPosition(houseCentre + Vec2(offCentre, 0));
        game.wait(2);
        EXPECT_EQ(card(1).score(), total += points);
    }
}

TEST_F(Curling, WhatIsSaidOfAStoneFacesItsPlayer) {
    using Seats = std::multiset<int>;
    begin("2 players");
    ASSERT_TRUE(nextTurn());
    flick(*ready(), 180, 0.9f);
    // Facings are angles: 0 is read from the near edge and 180 from the far one.
    ASSERT_TRUE(game.waitUntil([] { return !screen::facings("No points").empty(); }, 10));
    EXPECT_EQ(screen::facings("No points"), Seats{0});
    // The first message must be gone before the next stone, or it would be taken for the one about
    // Blue's.
    ASSERT_TRUE(game.waitUntil([] { return screen::facings("No points").empty(); }));

    // Blue sits at the far edge.
    ASSERT_TRUE(nextTurn());
    EXPECT_EQ(screen::facings("plays stone 1"), (Seats{0, 180}));
    flick(*ready(), 180, 0.9f);
    ASSERT_TRUE(game.waitUntil([] { return !screen::facings("No points").empty(); }, 10));
    EXPECT_EQ(screen::facings("No points"), Seats{180});

    // Red wastes one more stone so that the scoring stone is Blue's, and its points must face the
    // far edge.
    ASSERT_TRUE(nextTurn());
    flick(*ready(), 180, 0.9f);
    ASSERT_TRUE(nextTurn());
    target::Shooter& stone = *ready();
    flick(stone, 180, 0.8f);
    game.wait(2.9f);
    stone.object().setPosition(houseCentre);
    ASSERT_TRUE(game.waitUntil([] { return !screen::facings("+100").empty(); }));
    EXPECT_EQ(screen::facings("+100"), Seats{180});
}

TEST_F(Curling, OnePlayerWinsWithGoodWeightAndLosesWithout) {
    begin("1 player");
    while (nextTurn())
        drawToMiddle();
    EXPECT_TRUE(game.shows("You win!")) << card(1).score();
    game.press("Play again");
    // Straight ahead with a pull of 0.9 the stones fall short of the rings, so the total stays 0.
    while (nextTurn())
        flick(*ready(), 0, 0.9f);
    EXPECT_TRUE(game.shows("You lose"));
    EXPECT_EQ(card(1).score(), 0);
}

TEST_F(Curling, EveryPlayerMeetsTheSameLayoutsAndTheBestTotalWins) {
    constexpr auto why = "Most points when every stone is played.";
    for (const auto& [players, scorer, title, detail] :
         {std::tuple{2, "p1", "Red wins!", why},
          {3, "p3", "Yellow wins!", why},
          {4, "", "It's a draw!", "Everyone ties on 0 points"}}) {
        begin(std::to_string(players) + " players");
        int stones = 0;
        for (; nextTurn(); ++stones) {
            // Stones go round the players in order: with two players, stone 3 is p2's.
            EXPECT_EQ(ready()->object().tag, "p" + std::to_string(stones % players + 1));
            // The whole-number quotient is the round, so everyone meets the snowmen on their
            // second stone and the penguin on their third.
            EXPECT_EQ(game.sees("snowmen"), stones / players == 1);
            EXPECT_EQ(game.sees("penguin"), stones / players == 2);
            // In the four-player row the scorer is empty and matches no tag, so all stones are
            // wasted and the game is a draw.
            if (ready()->object().tag == scorer)
                drawToMiddle();
            else
                flick(*ready(), 180, 0.9f);
        }
        EXPECT_EQ(stones, players * stonesEach);
        EXPECT_TRUE(game.shows(title));
        // Beside the card's headline and the one turned to the far edge.
        EXPECT_EQ(std::ranges::count(game.captions(), detail), 2);
        EXPECT_EQ(std::ranges::count(game.captions(), "Points"), 1) << "above the rows alone";
        EXPECT_TRUE(turnsEnded(players));
    }
}

} // namespace
} // namespace thistlecap::curling
