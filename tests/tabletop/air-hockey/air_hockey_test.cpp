/*
 * Plays air hockey from the menu to the result with simulated fingers, and checks the rules for
 * reach and levels on their own. Places are given in flat rink coordinates, where player 1 has the
 * negative y half, and at() turns them into world targets for a finger. Whole matches are played
 * by playRed(), which asks a strategy for a new aim every frame; concede() scores by hand where a
 * test needs just the goals.
 */
#include "driver/driver.h"
#include "engine/scene/game_time.h"
#include "engine/store/store.h"
#include "tabletop/air-hockey/keys.h"
#include "tabletop/air-hockey/match.h"

#include <gtest/gtest.h>

namespace thistlecap::air_hockey {
namespace {

class AirHockey : public testing::Test {
protected:
    // A test on this fixture also fails if the game has reported errors by its end.
    void TearDown() override { EXPECT_TRUE(game.errors().empty()); }

    void begin(std::string_view players) {
        game.load("AirHockeyMenu");
        // Three points win the match, which the tests below count on.
        game.press("3");
        game.press(players);
        game.wait(3.1f);
    }

    MainScript& match() { return game.the<MainScript>(); }
    // Looked up at each call, so it gives the present puck after a new scene has been loaded.
    Body& puck() { return game.the<PuckScript>().body(); }
    Vec2 placeOf(std::string_view name) { return onRink(game.object(name).position()); }
    static Target at(Vec2 point) { return Target::world(inWorld(point)); }

    /// Slides the puck into a player's goal, and waits for the next serve.
    void concede(int player) {
        // The puck is set down just past the end line and keeps moving outwards, so no mallet can
        // stop it.
        puck().object().at(0.15f, 0, endOf(player) * 1.05f);
        puck().velocity = {0, 0, endOf(player) * 3};
        game.wait(1);
    }

    /// Plays red to the end with a finger of human speed, which heads for `aim(puck, mallet)`.
    void playRed(const std::function<Vec2(Vec2, Vec2)>& aim) {
        // This is 0.05 a frame, or 3 a second at 60 frames a second.
        constexpr float stride = 3.f / 60;
        Vec2 finger = placeOf("Mallet1");
        game.down(0, at(finger));
        // A match that never ends stops here and fails on the missing result.
        const float giveUp = gameTime().sinceLoad + 400;
        while (match().gameState() == MainScript::State::Game && gameTime().sinceLoad < giveUp) {
            finger = moveTowards(finger, aim(placeOf("Puck"), placeOf("Mallet1")), stride);
            game.move(0, at(finger));
            game.frames();
        }
        game.up(0);
        game.wait(3);
    }

    /// Gets behind the puck, and drives it towards a point.
    static Vec2 strike(Vec2 puck, Vec2 mallet, Vec2 towards) {
        const Vec2 way = unit(towards - puck);
        // A dot product above 0.9 means that the mallet is within about 26 degrees of the line
        // behind the puck. With the puck at (0, 0) and the goal point at (0, 1), a mallet at (0,
        // -0.2) drives through to (0, 0.1), while one at (0.2, 0) first goes round to (0, -0.2).
        return dot(unit(puck - mallet), way) > 0.9f ? puck + 0.1f * way : puck - 0.2f * way;
    }

    Driver game;
};

TEST(AirHockeyRules, AMalletReachesOnlyItsZone) {
    EXPECT_EQ(humanReach({0.7f, 0.47f}), Vec2(0.5f, 0.5f));
    // A point within reach comes back unchanged.
    EXPECT_EQ(humanReach({0, 0.45f}), Vec2(0, 0.45f));
    EXPECT_EQ(humanReach({0, -0.9f}), Vec2(0, -0.75f));
}

TEST(AirHockeyRules, SeveralLevelsCanBeGainedAtOnce) {
    // 35 passes 10 and 30 but not 50, which makes two steps up from level 1. Checking again at
    // level 3 adds nothing.
    EXPECT_EQ(levelAfterCheck(1, 35, std::array{10, 30, 50}), 3);
    EXPECT_EQ(levelAfterCheck(3, 35, std::array{10, 30, 50}), 3);
}

TEST_F(AirHockey, AGoodPlayerBeatsTheComputerAndOneWhoLeavesTheGoalOpenLoses) {
    begin("1 player");
    playRed([this](Vec2 disc, Vec2 mallet) {
        // Red goes for a puck on its own half that is ahead of the mallet, or slow enough to walk
        // round.
        const bool reachable = disc.y < 0.05f && (disc.y > mallet.y || puck().speed() < 1);
        // The point lies outside the side wall nearer to the puck, so the shot comes off that
        // wall.
        const Vec2 bankShot{std::copysign(0.96f, disc.x), rinkHalf.y};
        // Otherwise the mallet stays close to its goal line and follows the puck sideways by 0.4
        // of its x.
        return reachable && puck().speed() < 2 ? strike(disc, mallet, bankShot) : Vec2(0.4f * disc.x, -0.98f);
    });
    EXPECT_TRUE(game.shows("You win!")) << match().score(1) << " to " << match().score(2);
    EXPECT_EQ(store().getInt(experienceKey), 20);

    game.press("Play again");
    game.wait(3.1f);
    playRed([this](Vec2 disc, Vec2 mallet) {
        // The loser still serves a resting puck so that the match goes on, and otherwise waits off
        // to one side.
        const bool mustServe = disc.y < 0 && puck().speed() < 0.3f;
        return mustServe ? strike(disc, mallet, {0, 1}) : Vec2(0.45f, -0.5f);
    });
    EXPECT_TRUE(game.shows("You lose")) << match().score(1) << " to " << match().score(2);
    game.press("Menu");
    EXPECT_EQ(game.sceneName(), "AirHockeyMenu");
}

TEST_F(AirHockey, TwoPlayersMoveTheirOwnMalletsAndARestartPutsTheLightsOut) {
    begin("2 players");
    game.down(0, at({0.3f, -0.5f}));
    game.down(1, at({-0.2f, 0.8f}));
    game.wait(0.2f);
    EXPECT_LT(distance(placeOf("Mallet1"), Vec2(0.3f, -0.5f)), 0.01f);
    EXPECT_LT(distance(placeOf("Mallet2"), Vec2(-0.2f, 0.8f)), 0.01f);
    game.up(0);
    game.up(1);

    concede(2);
    // The puck lies on the half of player 2, who let the goal in.
    EXPECT_GT(placeOf("Puck").y, 0) << "who concedes serves";
    for (int goal = 1; goal <= 3; ++goal) {
        concede(1);
        EXPECT_EQ(match().score(2), goal);
        EXPECT_EQ(game.the<UiScoreScript>().lightsOf(2)->lit(), goal);
    }
    ASSERT_TRUE(game.waitForText("P2 wins!"));
    // Each side is named in the result as on its lights.
    for (const char* side : {"P1", "P2"})
        EXPECT_EQ(std::ranges::count(game.captions(), side), 2) << side;
    EXPECT_TRUE(game.shows("First to 3 points"));
    game.press("Play again");
    game.wait(1.2f);
    EXPECT_EQ(match().score(2), 0);
    EXPECT_EQ(game.the<UiScoreScript>().lightsOf(2)->lit(), 0);
}

TEST_F(AirHockey, ThePuckCannotBeSqueezedOffTheTable) {
    begin("2 players");
    game.down(0, at({0, -0.6f}));
    for (const Vec2 spot : {Vec2(0.47f, -0.5f), Vec2(-0.42f, -1), Vec2(0.32f, -1.05f)}) {
        // The mallet goes back first, so that it is out of the way when the puck is put on the
        // next spot.
        game.move(0, at({0, -0.6f}), 0.2f);
        puck().object().at(inWorld(spot));
        puck().stop();
        // The finger aims 0.2 beyond the puck, which presses it against the edge.
        game.move(0, at(spot + 0.2f * unit(spot - Vec2(0, -0.6f))));
        for (int frame = 0; frame < 20; ++frame) {
            game.frames();
            // The distance to the corrected place is how far the puck has left the table.
            EXPECT_LT(distance(placeOf("Puck"), puckKeptOnTable(placeOf("Puck"))), 0.02f);
        }
    }
}

TEST_F(AirHockey, TheComputerClearsThePuckFromAnywhereOnItsHalf) {
    for (const Vec2 spot : {Vec2(0, 0), Vec2(0.47f, 0.02f), Vec2(0.43f, 1.01f), Vec2(-0.3f, 1.05f)}) {
        begin("1 player");
        puck().object().at(inWorld(spot));
        // A goal for player 1 also ends the wait, as the puck has then left the computer's half
        // another way.
        EXPECT_TRUE(game.waitUntil([&] { return placeOf("Puck").y < -0.1f || match().score(1) > 0; }, 15))
            << spot.x << ", " << spot.y;
    }
}

TEST_F(AirHockey, APuckLeftLyingOnAHalfGoesOverAndAnIdlePlayerLoses) {
    begin("2 players");
    puck().object().at(inWorld({0.3f, -0.7f}));
    puck().stop();
    game.wait(6.5f);
    // Checked at 6.5 and 7.5 seconds, on either side of the limit of seven.
    EXPECT_LT(placeOf("Puck").y, 0);
    game.wait(1);
    EXPECT_GT(placeOf("Puck").y, 0) << "seven seconds on one half";

    begin("1 player");
    EXPECT_TRUE(game.waitForText("You lose", 120)) << match().score(1) << " to " << match().score(2);
}

TEST_F(AirHockey, APauseFreezesThePuckButNotTimeAndEscapeQuitsOnlyBeforeAMatch) {
    begin("2 players");
    puck().velocity = {9, 0, 0};
    game.frames(2);
    // The speed of 9 is cut to the limit of 3.
    EXPECT_FLOAT_EQ(puck().speed(), 3);
    game.key("Escape");
    const Vec2 held = placeOf("Puck");
    game.wait(1);
    EXPECT_EQ(placeOf("Puck"), held);
    // The pause must hold the puck by itself, without stopping the time that the rest of the scene
    // runs on.
    EXPECT_EQ(gameTime().scale, 1);
    game.key("P");
    EXPECT_FLOAT_EQ(puck().speed(), 3);

    game.press("pause");
    game.press("Restart");
    // Escape paused the running match above; right after a restart it quits instead.
    game.key("Escape");
    EXPECT_TRUE(game.hasQuit());
}

TEST_F(AirHockey, TheViewIsKeptForARestartButNotForANewScene) {
    begin("1 player");
    for (const int view : {1, 2, 3}) {
        game.press("camera");
        EXPECT_EQ(store().getInt(cameraViewKey), view);
    }
    match().UiEventButton(MainScript::Request::Restart);
    game.wait(5);
    // The third view was the last one chosen, and the camera has to be back at its place after the
    // restart.
    EXPECT_LT(distance(game.object("MainCamera").position(), Vec3(0, 1.1f, -1.5f)), 0.01f);
    begin("1 player");
    EXPECT_EQ(game.the<TableCamera>().view(), TableCamera::overhead);
}

TEST_F(AirHockey, WithNothingChosenTheStartScreenSetsTheMatchUp) {
    game.load("AirHockey");
    game.wait(0.5f);
    for (const int points : {7, 9, 3}) {
        game.press("Points");
        // The button goes round its choices and stops here at 3, so three goals win below.
        EXPECT_EQ(store().getInt(scoreToWinKey), points);
    }
    concede(1);
    // A goal made before the match has been started does not count.
    EXPECT_EQ(match().score(2), 0);
    game.press("2 players");
    game.wait(0.1f);
    for (int goal = 0; goal < 3; ++goal)
        concede(2);
    EXPECT_TRUE(game.waitForText("P1 wins!"));
}

} // namespace
} // namespace thistlecap::air_hockey
