/*
 * Plays whole matches through the driver, up to the text that names the result, and reads who is
 * out from the store rather than from the launchers. The bomb threatens a player either through
 * aimed taps, worked out afresh each frame from its position and velocity, or by being set down in
 * front of a launcher until its fuse runs out. The game scene must be loaded before the helpers
 * run, because they look up launchers and the bomb in it.
 */
#include "driver/driver.h"
#include "party/push-bomb/arena.h"
#include "party/push-bomb/ball.h"
#include "party/push-bomb/bomb.h"
#include "party/push-bomb/keys.h"
#include "party/push-bomb/referee.h"

#include <gtest/gtest.h>

namespace thistlecap::push_bomb {
namespace {

struct PushBomb : testing::Test {
    Driver game;

    void start(const char* choice) {
        game.load("PushBombMenu");
        game.press(choice);
        ASSERT_TRUE(game.waitForScene("pushbomb"));
        game.frames(2);
    }
    Launcher& launcher(int player) { return game.the<KimKazandi>().launcher(player); }
    Object& bomb() { return scene().findAll<ColorChange>().back()->object(); }
    static bool out(int player) { return store().getInt(blownUpKey(player)) == 1; }
    // The arena's centre is the origin, so scaling the launcher's position gives a point on the
    // line between them: a launcher at (0, 5) gets the bomb at (0, 3).
    void putBombBefore(int player) { bomb().setPosition(0.6f * launcher(player).object().position()); }

    /// Taps if the shot would clear the player's own zone, or send the bomb towards an opponent.
    void aimAndFire(int player) {
        constexpr float ballSpeed = 13;
        constexpr float reach = bombRadius + ballRadius;
        const Vec2 from = launcher(player).object().position();
        const Vec2 way = launcher(player).aim();
        const Vec2 now = bomb().position();
        // Leads the bomb by the ball's flight time, taken from the distance now: at 8.2 the flight
        // is 6.5 / 13 = 0.5 s, so a bomb moving at 2 is aimed at 1 unit ahead.
        const Vec2 target = now + bomb().get<Body2D>()->velocity * (distance(from, now) - 1.7f) / ballSpeed;
        const Vec2 nearest = from + way * dot(target - from, way);
        const float miss = distance(nearest, target);
        // Beyond this reach the ball passes by; returning here also keeps the value under the
        // square root below from going negative.
        if (miss > reach)
            return;
        // The ball touches the bomb before it gets to `nearest`: with a reach of 1 and a miss of
        // 0.6 it is 0.8 short of it. The push runs from the ball's centre at that moment to the
        // bomb's.
        const Vec2 push = unit(target - nearest + way * std::sqrt(reach * reach - miss * miss));
        bool worthIt = distance(from, target) < zoneRadius + bombRadius;
        // A dot product above 0.85 means within about 32 degrees of the line to the zone's centre.
        for (const Zone* zone : scene().findAll<Zone>())
            worthIt |= dot(push, unit(Vec2(zone->object().position()) - target)) > 0.85f;
        if (worthIt && !out(player))
            game.tap("button " + std::to_string(player));
    }

    /// Plays a game against the bots to its end, and tells whether it was won.
    bool playSolo(bool aiming) {
        start("1 player");
        while (!out(1) && store().getInt(botsLeftKey) > 0 && gameTime().sinceLoad < 200) {
            if (aiming)
                aimAndFire(1);
            game.frames();
            EXPECT_LT(length(bomb().position()), arenaRadius);
        }
        EXPECT_TRUE(game.waitForText(out(1) ? "You lose" : "You win!", 1.1f));
        return !out(1);
    }
};

TEST_F(PushBomb, AimingBeatsTheBotsAndIdlingDoesNot) {
    constexpr int games = 10;
    int aimedWins = 0;
    int idleWins = 0;
    for (int round = 0; round < games; ++round)
        aimedWins += playSolo(true);
    for (int round = 0; round < games; ++round)
        idleWins += playSolo(false);
    EXPECT_GT(aimedWins, games / 2);
    EXPECT_LE(idleWins, games / 10);
    EXPECT_TRUE(game.errors().empty());
}

TEST_F(PushBomb, ALoneLossSaysThatTheBombGotYourOwnLauncher) {
    start("1 player");
    // The bot goes first, so that one of three is already counted when launcher 1 is lost.
    for (const int player : {3, 1}) {
        // The bots would push it out.
        while (!out(player)) {
            putBombBefore(player);
            game.frames();
        }
        game.wait(1.1f);
    }
    EXPECT_TRUE(game.waitForText("Your launcher was blown up.\n1 of 3 bots blown up", 3));
}

TEST_F(PushBomb, ADuelIsPlayedToItsEndAndEveryRestartBringsAllBack) {
    start("2 players");
    while (!out(1) && gameTime().sinceLoad < 60) {
        aimAndFire(2);
        game.frames();
    }
    game.wait(2.4f);
    EXPECT_TRUE(game.shows("Blue wins!"));
    game.wait(3);
    EXPECT_EQ(gameTime().scale, 0);
    game.press("Play again");
    game.wait(0.5f);
    EXPECT_EQ(store().getInt(playersLeftKey), 2);
    EXPECT_FALSE(out(1));

    start("3 players");
    putBombBefore(3);
    game.wait(1.5f);
    ASSERT_EQ(store().getInt(playersLeftKey), 2);
    game.press("pause");
    game.press("Restart");
    game.wait(0.5f);
    EXPECT_EQ(store().getInt(playersLeftKey), 3);
    EXPECT_TRUE(game.canPress("button 3"));
}

TEST_F(PushBomb, BombsFollowEachOtherUntilOnePlayerIsLeft) {
    start("4 players");
    for (int player : {2, 1, 4}) {
        putBombBefore(player);
        // The bomb spends 1.1 + 1.15 = 2.25 s in the zone without bursting, then bursts within
        // 0.15 s more. So the fuse lasts between 1.15 and 1.3 s, and starts afresh after the visit
        // to the centre.
        game.wait(1.1f);
        bomb().setPosition(Vec2(0)); // Leaving the zone gives the whole fuse back.
        game.wait(0.1f);
        putBombBefore(player);
        game.wait(1.15f);
        EXPECT_FALSE(out(player));
        game.wait(0.15f);
        EXPECT_TRUE(out(player));
        EXPECT_FALSE(game.sees("button " + std::to_string(player)));
    }
    EXPECT_TRUE(game.waitForText("Yellow wins!", 1.1f));
    game.wait(0.1f);
    EXPECT_FALSE(scene().find<ColorChange>());
}

TEST_F(PushBomb, WithNothingStoredFourPlayUntilOneIsLeft) {
    game.load("pushbomb");
    game.frames(2);
    for (int player : {2, 1}) {
        putBombBefore(player);
        game.wait(1.5f);
        ASSERT_TRUE(out(player));
        game.wait(1.5f);
        ASSERT_EQ(scene().findAll<ColorChange>().size(), 1u) << "a new bomb comes in";
    }
    putBombBefore(4);
    EXPECT_TRUE(game.waitForText("Yellow wins!", 2.5f));
    EXPECT_TRUE(game.waitForText("The last one standing", 1.5f));
}

TEST_F(PushBomb, ABombBesideAWreckRollsBackIntoReach) {
    start("3 players");
    putBombBefore(2);
    game.wait(1.5f);
    bomb().setPosition(direction(bearingOf(2, 3) + 20) * (arenaRadius - bombRadius));
    game.wait(8);
    EXPECT_LT(length(bomb().position()), arenaRadius / 2);
}

TEST_F(PushBomb, TheLastTwoCanSettleItEvenIfTheyAreNeighbours) {
    start("4 players");
    for (int player : {2, 3}) {
        putBombBefore(player);
        game.wait(1.5f);
    }
    game.wait(10);
    while (!out(4) && gameTime().sinceLoad < 60) {
        aimAndFire(1);
        game.frames();
    }
    EXPECT_TRUE(game.waitForText("Red wins!"));
}

TEST_F(PushBomb, APressDuringTheRestIsDroppedAndAMissBurstsByItself) {
    start("2 players");
    bomb().hide();
    game.tap("button 1");
    game.wait(0.8f);
    // If this tap fired, its ball would be 0.8 s younger than the first and would still be there
    // at the last check, about 3.9 s in.
    game.tap("button 1");
    game.wait(2.9f);
    EXPECT_EQ(scene().findAll<asilkarakterYay>().size(), 1u);
    game.wait(0.2f);
    EXPECT_FALSE(scene().find<asilkarakterYay>());
}

} // namespace
} // namespace thistlecap::push_bomb
