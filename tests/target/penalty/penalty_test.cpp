/*
 * Plays matches of the penalty game by touch through the game driver, and checks the words, turns,
 * scores and timings that come out. A test opens the scene directly or goes through the menu with
 * begin, then asks nextTurn for each kick and flicks what ready() gives. The loops stop when
 * nextTurn returns false, so their counters hold how many kicks the match allowed.
 */
#include "target/common/target_fixture.h"
#include "target/penalty/referee.h"

namespace thistlecap::penalty {
namespace {

// An angle for flick, like the 15 and 2.2 used below; kicks sent this way are the misses of these
// tests.
constexpr float backwards = 180;

class Penalty : public target::TargetGame {
protected:
    void begin(std::string_view players) {
        game.load("PenaltyMenu");
        game.press(players);
    }
    float keeperHeight() const { return game.object("keeper").position().y; }
    /// Kicks for the upper corner as the robot turns away from it.
    void outwitRobot() {
        // The first wait proves that the keeper has been up. With the second alone, a keeper at
        // height 1 and still rising would pass at once, and the kick would meet it.
        ASSERT_TRUE(game.waitUntil([this] { return keeperHeight() > 3; }));
        ASSERT_TRUE(game.waitUntil([this] { return keeperHeight() < 2.5f; }));
        flick(*ready(), -2, 3);
    }
};

TEST_F(Penalty, WithNoCountStoredOnePlayerWinsByTimingAndLosesByMissing) {
    game.load("Penalty-kxPenalti");
    while (nextTurn())
        outwitRobot();
    EXPECT_TRUE(game.shows("You win!"));
    EXPECT_TRUE(game.shows("5/3"));
    game.wait(3.1f);
    EXPECT_EQ(gameTime().scale, 0);

    game.press("Play again");
    int kicks = 0;
    // Three misses already put 3 goals of 5 out of reach, yet the player still takes all the
    // kicks.
    for (; nextTurn(); ++kicks)
        flick(*ready(), backwards, 1);
    EXPECT_EQ(kicks, kicksEach);
    EXPECT_TRUE(game.shows("You lose"));
    EXPECT_TRUE(game.shows("You scored 0 of 5; 3 goals win"));
}

TEST_F(Penalty, PlayersKickInTurnAndTheMostGoalsWin) {
    constexpr auto why = "Most goals when every kick is taken.";
    // An empty scorer matches no tag, so in the match of three everyone misses and ties on 0.
    for (const auto& [players, scorer, title, detail] : {std::tuple{2, "p2", "Blue wins!", why},
                                                         {3, "", "It's a draw!", "Everyone ties on 0 goals"},
                                                         {4, "p4", "Green wins!", why}}) {
        begin(std::to_string(players) + " players");
        int kicks = 0;
        for (; nextTurn(); ++kicks) {
            // Tags count from 1 and the turns wrap round: with 3 players, kicks 0, 1, 2 and 3
            // belong to p1, p2, p3 and p1.
            EXPECT_EQ(ready()->object().tag, "p" + std::to_string(kicks % players + 1));
            if (ready()->object().tag == scorer)
                outwitRobot();
            else
                flick(*ready(), backwards, 1);
        }
        EXPECT_EQ(kicks, players * kicksEach);
        EXPECT_TRUE(game.shows(title));
        EXPECT_TRUE(game.shows(detail));
        EXPECT_TRUE(game.shows("Goals scored"));
        game.press("Menu");
        EXPECT_EQ(game.sceneName(), "PenaltyMenu");
    }
}

TEST_F(Penalty, ASecondFingerHoldsTheKeeperAndSaves) {
    begin("2 players");
    ASSERT_TRUE(nextTurn());
    game.down(5, "keeper");
    game.frames();
    // The finger goes to height 6 but the keeper stops at 4, so a drag cannot lift it further.
    game.move(5, Target::world({7.7f, 6, 0}), 0.1f);
    EXPECT_NEAR(keeperHeight(), 4, 0.01f);
    game.move(5, Target::world({7.7f, 0, 0}), 0.1f);
    flick(*ready(), 2.2f, 3);
    ASSERT_TRUE(nextTurn());
    EXPECT_EQ(game.timesPlayed("common/thud"), 1);
    EXPECT_EQ(card(1).score(), 0);
    // nextTurn has moved on to p2's kick by now, and the goal has passed to player 1.
    EXPECT_EQ(game.the<Pitch>().goalOwner, 1);
}

TEST_F(Penalty, EverySeatReadsTheNewsAndAGoalReplacesTheMissBeforeIt) {
    using Seats = std::multiset<int>;
    begin("2 players");
    ASSERT_TRUE(nextTurn());
    flick(*ready(), backwards, 1);
    ASSERT_TRUE(game.waitUntil([] { return !screen::facings("No goal").empty(); }, 10));
    // A multiset, so that two copies facing the same seat would fail too.
    EXPECT_EQ(screen::facings("No goal"), (Seats{0, 180}));
    const float missed = gameTime().total;

    // Blue, at the far edge, kicks; Red, at the near one, holds the keeper.
    ASSERT_TRUE(nextTurn());
    EXPECT_EQ(screen::facings("holds the keeper"), (Seats{0, 180}));
    // Placed in the goal by hand, so the goal comes within 0.3 seconds, with no flight to wait
    // for.
    game.the<Golgirdi>().object().setPosition(goalArea.centre + Vec2(1.7f * ballRadius, 0));
    ASSERT_TRUE(game.waitUntil([] { return !screen::facings("GOAL!").empty(); }, 0.3f));
    // The goal must follow the miss closely, or "No goal" might be absent below merely because its
    // time had run out.
    ASSERT_LT(gameTime().total - missed, 0.5f);
    EXPECT_EQ(screen::facings("GOAL!"), (Seats{0, 180}));
    EXPECT_EQ(screen::facings("No goal"), Seats{});
}

TEST_F(Penalty, AJudgedKicksTimerDoesNotJudgeTheNext) {
    begin("1 player");
    ASSERT_TRUE(nextTurn());
    flick(*ready(), 15, 3);
    ASSERT_TRUE(nextTurn());
    flick(*ready(), backwards, 1);
    // The second kick is judged between 6.8 and 7.2 seconds after its flick. A timer left over
    // from the first kick would run out earlier and make the count 2 here.
    game.wait(6.8f);
    EXPECT_EQ(card(1).shotsTaken(), 1);
    game.wait(0.4f);
    EXPECT_EQ(card(1).shotsTaken(), 2);
}

} // namespace
} // namespace thistlecap::penalty
