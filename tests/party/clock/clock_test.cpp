/*
 * Runs the party games' countdown clocks in a bare scene and checks their digits, ticks, length
 * and time-out. Whether a game is finished is kept for each kind of clock outside the scene's
 * objects, so a new load has to clear it.
 */
#include "party/clock/clock.h"

#include "driver/driver.h"
#include "shell/countdown.h"
#include "ui/screen.h"

#include <gtest/gtest.h>

namespace thistlecap::party {
namespace {

struct ClockTest : testing::Test {
    Driver game;
    CountdownClock* clock = nullptr;
    int timeOuts = 0;

    // Every load replaces the clock, so a pointer to the earlier one must not be used afterwards.
    void load(ClockKind kind) {
        game.load([this, kind](Scene& scene) {
            shell::addCountdown(scene);
            clock = &addClock(ui::canvas(scene), kind);
            // Adds 1 only if the clock already counts as finished when it announces the time-out.
            clock->timedOut.add([this] { timeOuts += clock->finished(); });
        });
        // The loading and the round before must not add to this round's count of ticks.
        game.forget();
        timeOuts = 0;
    }
};

TEST_F(ClockTest, RunsItsLengthWarnsAndTimesOutOnce) {
    const struct {
        ClockKind kind;
        const char* first;
        const char* last;
        int ticks;
    } cases[] = {{timerControl10, "00 : 30", "00 : 00", 8},
                 {timerControl4, "00:32", "00:00", 8},
                 {timerControl7, "01 : 02", "00 : 00", 8},
                 {timerControl9, "00 : 30", "00 : 00", 8},
                 {TimerPush, "00 : 30", "00 : 00", 9}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.kind.name);
        load(each.kind);
        EXPECT_TRUE(game.shows(each.first));
        ASSERT_TRUE(game.waitUntil([&] { return gameIsFinished(each.kind); }, 70));
        // Measured in game time, not read off the digits.
        EXPECT_NEAR(gameTime().sinceLoad, each.kind.length, 0.05f);
        // Time enough for a second time-out or a further change of the digits to show.
        game.wait(3);
        EXPECT_TRUE(game.shows(each.last));
        EXPECT_EQ(timeOuts, 1);
        EXPECT_EQ(game.timesPlayed("common/tick"), each.ticks);
    }
}

TEST_F(ClockTest, TimesOutAfterAStallThatSkipsZero) {
    load(timerControl3);
    gameTime().scale = 200; // Frames of over three seconds.
    // A frame can jump from above zero to below it, so the end must not depend on hitting zero
    // exactly.
    game.wait(1);
    EXPECT_EQ(timeOuts, 1);
    EXPECT_TRUE(game.shows("00 : 00"));
}

TEST_F(ClockTest, ADecidedGameFreezesItUntilTheNextGame) {
    load(timerControl2);
    game.wait(13.5f);
    // Ends the game without a time-out: the digits stay, the ticking stops and timedOut is not
    // raised.
    clock->finish();
    game.wait(10);
    EXPECT_TRUE(game.shows("00 : 07"));
    EXPECT_EQ(game.timesPlayed("common/tick"), 2);
    EXPECT_EQ(timeOuts, 0);
    // Finishing one kind must leave the others alone.
    EXPECT_FALSE(gameIsFinished(timerControl3));

    load(timerControl2);
    EXPECT_FALSE(gameIsFinished(timerControl2));
}

} // namespace
} // namespace thistlecap::party
