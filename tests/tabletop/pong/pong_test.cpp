/*
 * Plays pong with simulated thumbs and checks the results, the stored score and the ball's speed
 * over time. playRed() steers a paddle by predicting the ball, while other tests skip the rally:
 * holdUntil() parks the ball as the clock runs, take() hands it a pickup and lose() puts it behind
 * a goal. The score lives in the store, which carries it from one point to the next.
 */
#include "driver/driver.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/game_time.h"
#include "engine/store/store.h"
#include "tabletop/pong/ball.h"
#include "tabletop/pong/keys.h"
#include "tabletop/pong/score.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace thistlecap::pong {
namespace {

class Pong : public testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(game.errors().empty()); }

    // The points are chosen first because pressing the number of players starts the game.
    void begin(std::string_view players, std::string_view points = "3") {
        game.load("PongMenu");
        game.press(points);
        game.press(players);
    }

    Ball& ball() { return game.the<Ball>(); }
    // Counts the sideways part alone, so a steep ball moves faster than this says.
    float speed() { return std::abs(ball().velocity().x); }
    static bool over() { return scene().find<ui::ResultPanel>() != nullptr; }

    /// Where the ball would reach red's paddle, give or take the walls' whims.
    float expectedHeight() {
        const Vec2 place = ball().object().position();
        const Vec2 velocity = ball().velocity();
        // A ball going away, or not sideways at all, sends the paddle back to the centre. This
        // also keeps the division below from meeting zero.
        if (velocity.x >= 0)
            return court.centre.y;
        const float y = place.y + velocity.y * (-paddleColumn - place.x) / velocity.x;
        // Folds the path back at the wall it would cross. If the top line were at 8, a predicted 9
        // would become 7. One bounce is allowed for, and within the lines y is unchanged.
        return 2 * std::clamp(y, bottomWallLine, topWallLine) - y;
    }

    /// Plays red to the end, with a thumb that changes its mind ten times a second.
    void playRed() {
        const Vec2 rest{0, 0};
        game.down(0, rest);
        // Six frames are a tenth of a second, so the game gets at most ten minutes.
        for (int look = 0; look < 6000 && !over(); ++look) {
            const float gap = expectedHeight() - game.object("Player1").position().y;
            // Within 0.6 of the goal height the thumb rests, or it would swing between up and down
            // around it. It slides from button to button without being lifted.
            game.move(0, std::abs(gap) < 0.6f ? rest : game.stagePoint(gap > 0 ? "up 1" : "down 1"));
            game.frames(6);
        }
        game.up(0);
    }

    /// Lets the ball hover in an empty spot until a time since the serve.
    void holdUntil(float time) {
        while (gameTime().sinceLoad < time) {
            // Putting the ball back at each frame keeps it from paddles and goals, so no point
            // ends and the time since the load runs on.
            ball().object().at(0, 1 + 0.1f * std::sin(gameTime().sinceLoad));
            game.frames();
        }
    }

    void take(Pickup pickup) {
        // The token lies where holdUntil() keeps the ball, and as a trigger it is met without
        // turning the ball away. A hidden token means that it was taken.
        Object& token = scene().add(pickupNames[static_cast<std::size_t>(pickup)]).at(0, 1);
        token.add<BoxCollider2D>(Vec2(3)).asTrigger();
        holdUntil(gameTime().sinceLoad + 0.1f);
        EXPECT_FALSE(token.shown());
    }

    void lose(int player) {
        ball().object().at(sideOf(player) * (goalLine + 1), 1);
        // Leaves time for the point to be counted and, if the game goes on, for the next serve.
        game.wait(1.3f);
    }

    Driver game;
};

TEST_F(Pong, AGoodPlayerBeatsTheComputerAndAnIdleOneLoses) {
    begin("1 player", "7");
    playRed();
    EXPECT_TRUE(game.shows("You win!"));
    // Each side is named in the result as on its lights.
    EXPECT_EQ(std::ranges::count(game.captions(), "P1"), 2);
    EXPECT_EQ(std::ranges::count(game.captions(), "CPU"), 2);
    game.press("Play again");
    EXPECT_TRUE(game.waitForText("You lose", 200));
    game.wait(3);
    // Time stands still under the result, and going to the menu must start it again.
    EXPECT_EQ(gameTime().scale, 0);
    game.press("Menu");
    EXPECT_EQ(game.sceneName(), "PongMenu");
    EXPECT_EQ(gameTime().scale, 1);
}

TEST_F(Pong, PointsOutliveTheReloadButNotTheGame) {
    begin("2 players");
    game.wait(0.2f);
    // Player 2 loses this point and player 1 the next three, so the game to 3 ends 1:3 after four
    // points.
    lose(2);
    EXPECT_GT(ball().velocity().x, 0) << "the serve goes to who lost the point";
    for (int point = 1; point <= 3; ++point) {
        EXPECT_EQ(store().getInt(pointsPlayedKey), point);
        lose(1);
    }
    EXPECT_TRUE(game.shows("P2 wins!"));
    for (const char* side : {"P1", "P2"})
        EXPECT_EQ(std::ranges::count(game.captions(), side), 2) << side;
    EXPECT_EQ(store().getInt(scoreKeys[1]), 0);

    game.press("Play again");
    game.wait(0.2f);
    lose(1);
    // Leaving in the middle of a game keeps its score in the store; starting from the menu is what
    // clears it.
    game.key("Escape");
    EXPECT_EQ(store().getInt(scoreKeys[1]), 1);
    EXPECT_NE(game.sceneName(), "PongDuel");
    begin("2 players");
    EXPECT_EQ(store().getInt(scoreKeys[1]), 0);
}

TEST_F(Pong, WithNoPointsChosenAGameGoesToFive) {
    // Loading the game directly skips the menu, so no number of points has been chosen.
    game.load("PongDuel");
    game.wait(0.2f);
    for (int point = 0; point < 5; ++point) {
        EXPECT_FALSE(over());
        lose(2);
    }
    EXPECT_TRUE(game.shows("P1 wins!"));
    EXPECT_TRUE(game.shows("First to 5 points"));
}

TEST_F(Pong, AThumbThatStaysDownMovesThePaddleInTheNextPointToo) {
    begin("2 players");
    game.down(0, "up 2");
    // Player 1 holds both buttons, which cancel out, so that paddle stays at 0.5 while player 2's
    // climbs to 6. None of the thumbs is pressed again after the point.
    game.down(1, "up 1");
    game.down(2, "down 1");
    game.wait(0.2f);
    lose(1);
    game.wait(0.4f);
    EXPECT_EQ(game.object("Player2").position().y, 6);
    EXPECT_EQ(game.object("Player1").position().y, 0.5f);
}

TEST_F(Pong, AnEarlyFireLingersUntilTheRampsNextStepAndALateOneEndsByItself) {
    begin("2 players");
    holdUntil(6);
    EXPECT_EQ(speed(), 12);
    // Fire taken at 6 seconds still gives 35 at 12, and by 13 the ramp has put 17 in its place.
    // Fire taken at 20 must be over by 25.5 without such a step.
    take(Pickup::Fire);
    holdUntil(12);
    EXPECT_EQ(speed(), 35);
    holdUntil(13);
    EXPECT_EQ(speed(), 17);
    holdUntil(20);
    take(Pickup::Fire);
    holdUntil(25.5f);
    EXPECT_TRUE(speed() >= 21 && speed() <= 30) << speed();
}

TEST_F(Pong, ASmallBallOnFireNeverJumpsAPaddle) {
    begin("2 players");
    take(Pickup::Shrink);
    take(Pickup::Fire);
    for (int shot = 0; shot < 30; ++shot) {
        const float way = ball().velocity().x / speed();
        // At 35 the ball covers about 0.58 in a frame. Starting each shot 0.04 further on, from 5
        // to 6.16, makes it meet the paddle at many points of that stride. As the ball turns back
        // each time, the shots alternate between the paddles, which idle at 0.5.
        ball().object().at(way * (5 + 0.04f * static_cast<float>(shot)), 0.5f);
        game.frames(7);
        ASSERT_EQ(ball().velocity().x, -35 * way) << shot;
    }
}

} // namespace
} // namespace thistlecap::pong
