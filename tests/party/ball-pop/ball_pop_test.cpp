#include "driver/driver.h"
#include "party/ball-pop/ball.h"
#include "party/ball-pop/keys.h"
#include "party/ball-pop/rules.h"
#include "party/clock/clock.h"
#include "ui/result_panel.h"

#include <gtest/gtest.h>

namespace thistlecap::ball_pop {
namespace {

class BallPop : public testing::Test {
protected:
    void begin(std::string_view players, int rightArrowTaps = 0) {
        game.load("BallPopMenu");
        for (int tap = 0; tap < rightArrowTaps; ++tap)
            game.press("right");
        game.press(players);
        game.wait(2.3f);
    }

    /// Taps a ball of one colour about twice a second, until the result shows.
    void playAs(int player) {
        while (!scene().find<ui::ResultPanel>() && gameTime().sinceLoad < 60) {
            for (TouchContBomb* ball : scene().findAll<TouchContBomb>())
                if (ball->HangiRenk == player && !ball->bombavar && !ball->popped() &&
                    Rect{.size = {22, 11}}.contains(ball->object().position())) {
                    game.tap(game.stagePoint(ball->object()));
                    break;
                }
            game.wait(0.4f);
        }
        game.wait(0.5f);
    }

    Driver game;
};

TEST(BallPopRules, ABombCostsThreePointsButNeverMoreThanThereAre) {
    EXPECT_EQ(scoreAfterPop(7, true), 4);
    EXPECT_EQ(scoreAfterPop(2, true), 0);
}

TEST_F(BallPop, OnePlayerCanReachEveryTargetAndLosesByIdling) {
    for (const auto& [arrowTaps, tally] : {std::pair{0, "/25"}, {1, "/50"}, {2, "/10"}}) {
        begin("1 player", arrowTaps);
        EXPECT_TRUE(game.shows(std::string("0") + tally));
        playAs(1);
        EXPECT_TRUE(game.shows("You win!")) << tally;
    }
    game.press("Play again");
    playAs(0);
    EXPECT_TRUE(game.shows("You lose"));
    EXPECT_TRUE(game.errors().empty());
}

TEST_F(BallPop, TheBestScoreWinsAndATieIsADraw) {
    for (const auto& [players, tapper, title] : {std::tuple{"2 players", 2, "Blue wins!"},
                                                 {"3 players", 0, "It's a draw!"},
                                                 {"4 players", 4, "Green wins!"}}) {
        begin(players, 2);
        playAs(tapper);
        EXPECT_TRUE(game.shows(title)) << players;
        EXPECT_FALSE(game.canPress("Menu"));
        game.press("Menu");
        EXPECT_EQ(game.sceneName(), "BallPopMenu");
        EXPECT_EQ(gameTime().scale, 1);
    }
}

TEST_F(BallPop, AGameLeftAfterItsEndDoesNotEndTheNext) {
    begin("2 players", 2);
    game.wait(15.5f);
    ASSERT_TRUE(party::gameIsFinished(party::TimerPush));
    game.load("BallPopMenu");
    EXPECT_FALSE(party::gameIsFinished(party::TimerPush));
}

} // namespace
} // namespace thistlecap::ball_pop
