/*
 * Plays whole games of popping balls through the driver, from the menu to the result, by tapping
 * balls of one colour. Scores are followed in the store, on the players' chips and in the result's
 * text. Every game is set up by begin, and playAs then taps until the result, or another end given
 * to it, is reached.
 */
#include "driver/driver.h"
#include "engine/store/store.h"
#include "party/ball-pop/ball.h"
#include "party/ball-pop/keys.h"
#include "party/ball-pop/rules.h"
#include "party/clock/clock.h"
#include "ui/result_panel.h"

#include <functional>
#include <gtest/gtest.h>

namespace thistlecap::ball_pop {
namespace {

class BallPop : public testing::Test {
protected:
    // Taps on the right arrow choose the target score: none gives 25, one 50, two 10. They must
    // come before the press on the players, which starts the game.
    void begin(std::string_view players, int rightArrowTaps = 0) {
        game.load("BallPopMenu");
        for (int tap = 0; tap < rightArrowTaps; ++tap)
            game.press("right");
        game.press(players);
        game.wait(2.3f);
    }

    /// A ball of this player's colour that is in the field, if there is one.
    static TouchContBomb* ballOf(int player) {
        // Bombs are passed over because they cost points, and popped balls because they are still
        // found for a while.
        for (TouchContBomb* ball : scene().findAll<TouchContBomb>())
            if (ball->HangiRenk == player && !ball->bombavar && !ball->popped() &&
                Rect{.size = {22, 11}}.contains(ball->object().position()))
                return ball;
        return nullptr;
    }

    /// Taps a ball of one colour about twice a second, until `over` holds.
    void playAs(int player, const std::function<bool()>& over) {
        // The limit of 60 s in game time ends the loop when `over` does not come true, so the test
        // fails at its next check.
        while (!over() && gameTime().sinceLoad < 60) {
            if (TouchContBomb* ball = ballOf(player))
                game.tap(game.stagePoint(ball->object()));
            game.wait(0.4f);
        }
    }

    /// The same, until the result shows.
    void playAs(int player) {
        playAs(player, [] { return scene().find<ui::ResultPanel>() != nullptr; });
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
    // Starts again without passing the menu, so the target of 10 from the last round has to be
    // remembered.
    game.press("Play again");
    // Players count from 1, so this plays for nobody and the time runs out.
    playAs(0);
    EXPECT_TRUE(game.shows("You lose"));
    EXPECT_TRUE(game.shows("Time ran out: 0 of 10 points")) << "the target chosen last";
    EXPECT_TRUE(game.errors().empty());
}

TEST_F(BallPop, TheBestScoreWinsAndATieIsADraw) {
    for (const auto& [players, tapper, title, detail] :
         {std::tuple{"2 players", 2, "Blue wins!", "Time ran out: most points"},
          {"3 players", 0, "It's a draw!", "Time ran out: Everyone ties on 0 points"},
          {"4 players", 4, "Green wins!", "Time ran out: most points"}}) {
        begin(players, 2);
        playAs(tapper);
        EXPECT_TRUE(game.shows(title)) << players;
        EXPECT_TRUE(game.shows(detail)) << players;
        // Half a second after the result appears, the button must not take a press yet. The press
        // that follows still has to get through.
        EXPECT_FALSE(game.canPress("Menu"));
        game.press("Menu");
        EXPECT_EQ(game.sceneName(), "BallPopMenu");
        // Whatever the result did to game time, the menu must run at normal speed.
        EXPECT_EQ(gameTime().scale, 1);
    }
}

TEST_F(BallPop, APopAfterTheEndChangesNeitherTheScoresNorTheirChips) {
    begin("2 players", 2);
    // Stops as soon as the clock has finished, not at the result, while balls are still in the
    // field.
    playAs(1, [] { return party::gameIsFinished(party::TimerPush); });
    game.wait(0.1f);
    const int final = store().getInt("RedSkor");
    // Without points, an unchanged score would prove little.
    ASSERT_GT(final, 0);
    // Held by a Ref, because the ball may be destroyed once it is tapped.
    const Ref<TouchContBomb> late = ballOf(1);
    ASSERT_TRUE(late);
    game.tap(game.stagePoint(late->object()));
    // The ball must really pop; otherwise a tap that missed would pass the checks below.
    ASSERT_TRUE(late && late->popped());
    EXPECT_EQ(store().getInt("RedSkor"), final);
    EXPECT_EQ(scene().find<Scoreboard>()->chip(1).label().text, std::to_string(final));
    // A chip that catches up late would show a wrong number by now.
    game.wait(3);
    EXPECT_TRUE(game.shows(std::to_string(final)));
}

TEST_F(BallPop, AGameLeftAfterItsEndDoesNotEndTheNext) {
    begin("2 players", 2);
    game.wait(15.5f);
    // The flag has to be set here, or the check after the load would prove nothing.
    ASSERT_TRUE(party::gameIsFinished(party::TimerPush));
    game.load("BallPopMenu");
    EXPECT_FALSE(party::gameIsFinished(party::TimerPush));
}

} // namespace
} // namespace thistlecap::ball_pop
