/*
 * Plays real matches through the driver, with drags, taps and keys as input and game time moved on
 * by waits, and checks turns, tallies, stored results, labels and sounds. Settings go into the
 * store before the scene is loaded. A test then usually calls kickOff, flicks a disc when
 * waitForTurn allows it, and waits for the turn to pass before it reads the tallies. The fixture's
 * TearDown also fails a test that leaves errors in the driver, so a scenario without an explicit
 * check still proves something.
 */
#include "engine/audio/listener.h"
#include "engine/render/label.h"
#include "engine/render/renderer.h"
#include "engine/render/stage.h"
#include "match_fixture.h"
#include "soccer/core/flick/flick.h"
#include "soccer/core/match/time_warnings.h"
#include "soccer/core/pieces/goalkeeper.h"
#include "soccer/core/tags.h"
#include "ui/readouts.h"

#include <fmt/core.h>

namespace thistlecap::soccer {
namespace {

TEST_F(MatchTest, IsPlayedFromTheMenuToItsResultAndBack) {
    game.enter("Game-kx");
    ASSERT_TRUE(game.waitForText("03 : 00"));

    int flicks = 0;
    // The loop has no other exit than this timeout: once the match is finished, side 1 gets no
    // further turn and the wait of 20 seconds runs out. The CPU's turn falls inside the same wait.
    while (waitForTurn(1, 20)) {
        flickAtBall("Player");
        // A drag may come to nothing, for example if the clock runs out first, so a flick is
        // counted when the state confirms it.
        flicks += state().shootHappened ? 1 : 0;

        game.wait(3.6f);
        // After a goal or the final whistle the ball need not be at rest within the borders, so
        // the two checks below would not apply.
        if (state().goalHappened || state().gameIsFinished)
            continue;
        EXPECT_LT(ball().get<Body>()->speed(), 0.05f) << "the ball rests before the turn passes";
        EXPECT_TRUE((Rect{{0, -0.8f}, {34, 19.4f}}.contains(ball().position())));
    }

    // Guards the next check, which would also hold with no flicks at all if the turn never came.
    EXPECT_GT(flicks, 10);
    // Each flick is a pull of 3.5, well into shot power, so none of them may land among the
    // passes.
    EXPECT_EQ(state().player.shoots, flicks);
    EXPECT_TRUE(game.shows("Shots on goal"));
    game.press("MenuBtn");
    EXPECT_TRUE(game.waitForScene("Menu-kx"));
}

TEST_F(MatchTest, TwoPeoplePlayToAResultThatPaysNothing) {
    game.load("Menu-kx");
    game.wait(1.2f);
    for (const char* button : {"2 players", "gameMode_1", "Btn-Start"}) {
        game.press(button);
        game.wait(1.5f);
    }
    ASSERT_TRUE(game.waitForText("03 : 00"));

    std::array flicks{0, 0};
    // waitForTurn asks about one given side; here either side may be next, so the condition
    // follows whosTurn.
    const auto someoneMayFlick = [this] { return state().canShoot && state().mayPlay(state().whosTurn); };
    while (game.waitUntil(someoneMayFlick, 12)) {
        // Read before the flick, so that the disc, the counter and the later comparison with
        // tallyOf all refer to the side that kicked. Sides count from 1 and the array from 0.
        const int side = state().whosTurn;
        flickAtBall(side == 1 ? "Player" : "Player_2");
        flicks[side - 1] += state().shootHappened ? 1 : 0;
    }

    for (const int side : {1, 2}) {
        EXPECT_GT(flicks[side - 1], 10);
        EXPECT_EQ(state().tallyOf(side).shoots, flicks[side - 1]);
    }
    const int lead = state().player.goals - state().opponent.goals;
    EXPECT_TRUE(game.shows(lead == 0 ? "It's a draw!" : lead > 0 ? "Player 1 wins!" : "Player 2 wins!"));
    // Asks whether the key exists, not whether it is 0: a match between two people must not write
    // a balance at all.
    EXPECT_FALSE(store().has(keys::playerMoney));
    game.press("RestartBtn");
    ASSERT_TRUE(waitForTurn(1));
    // The mode has to survive the restart, so the second side is still a person.
    EXPECT_TRUE(game.shows("P2"));
}

TEST_F(MatchTest, TheCpuBeatsAnIdlePlayer) {
    store().set(keys::gameTime, 2);
    kickOff();
    ASSERT_TRUE(game.waitForText("You lose", 490));
    EXPECT_EQ(store().getInt(keys::playerMoney), 0);
}

TEST_F(MatchTest, ADrawSaysThatTimeRanOut) {
    store().set(keys::gameTime, 2);
    // Mode 1 gives side 2 to a second person. Nobody flicks here, so the score stays at 0 : 0,
    // whereas in the test above the CPU goes on playing and wins.
    store().set(keys::gameMode, 1);
    kickOff();
    ASSERT_TRUE(game.waitForText("Play again", 490));
    EXPECT_TRUE(game.shows("It's a draw!"));
    for (const char* goals : {"goals 1", "goals 2"})
        EXPECT_EQ(game.object(goals).get<Label>()->text, "0");
    EXPECT_TRUE(game.shows("Time's up"));
}

TEST_F(MatchTest, TheResultClosesAnOpenFormationPicker) {
    store().set(keys::gameMode, 1);
    kickOff();
    game.press("P2-newFormationButton");
    ASSERT_TRUE(game.sees("BtnDone"));
    gameTime().scale = 12000; // One frame takes the clock past zero.
    game.frames();
    // Back to normal speed before the wait, so that the result screen unfolds in ordinary steps.
    gameTime().scale = 1;
    ASSERT_TRUE(game.waitForText("Play again", 10));
    EXPECT_FALSE(game.sees("BtnDone"));
}

TEST_F(MatchTest, OnlyARealPullOnOnesOwnTurnFlicks) {
    store().set(keys::gameMode, 1);
    kickOff();
    // Three gestures that must not flick on side 1's turn: a disc of the other side, a pull of 0.7
    // that is too short, and a tap beside a disc without a drag.
    flick("Player2Unit-2", {2, 0});
    flick("PlayerUnit-2", {-0.7f, 0});
    game.tap(onStage(Vec2(game.object("PlayerUnit-2").position()) + Vec2(1, 0)));
    EXPECT_FALSE(state().shootHappened);

    // The disc flies against the pull: pulled up by 1, it must move down. The frames that follow
    // let the flick reach the body before its velocity is read.
    flick("PlayerUnit-2", {0, 1});
    game.frames(2);
    EXPECT_LT(game.object("PlayerUnit-2").get<Body>()->velocity.y, -5);
    // A second flick in the same turn. Had it counted, side 1 would have a shot in the tally
    // below, since a pull of 3 is a shot and a pull of 1 is a pass.
    flick("PlayerUnit-3", {-3, 0});
    // Together the two waits pin the moment at which the turn passes: not within 3.2 seconds, but
    // at most 0.5 seconds later.
    EXPECT_FALSE(waitForTurn(2, 3.2f));
    ASSERT_TRUE(waitForTurn(2, 0.5f));

    flick("Player2Unit-1", {0, 3});
    EXPECT_EQ(std::pair(state().player.passes, state().player.shoots), std::pair(1, 0));
    EXPECT_EQ(std::pair(state().opponent.passes, state().opponent.shoots), std::pair(0, 1));
}

TEST_F(MatchTest, AFingerThatLandsJustBesideADiscTakesIt) {
    kickOff();
    // The finger lands 1.25 units above the disc's centre. The drag ends relative to that point,
    // so it moves by exactly 3 units to the left.
    const Vec2 beside = Vec2(game.object("PlayerUnit-2").position()) + Vec2(0, 1.25f);
    game.drag(onStage(beside), onStage(beside - Vec2(3, 0)));
    EXPECT_TRUE(state().shootHappened);
}

TEST_F(MatchTest, ASecondFingerFreezesTheAimAndAPauseDropsIt) {
    kickOff();
    const Flick& control = *game.object("PlayerUnit-2").get<Flick>();
    const Vec2 place = control.object().position();
    game.down(0, onStage(place));
    game.frames();
    game.move(0, onStage(place - Vec2(2, 0)), 0.1f);
    // From here on the first finger must no longer steer. Its next move goes to (0, -3), which
    // would bring offset.x to 0; the frozen aim keeps it near -2.
    game.down(1, onStage({0, 7}));
    game.move(0, onStage(place - Vec2(0, 3)), 0.1f);
    EXPECT_NEAR(control.pull().offset.x, -2, 0.05f);

    // The pause comes while the first finger is still down, so lifting it afterwards must neither
    // flick the disc nor leave the guide on screen.
    game.key("P");
    game.up(0);
    game.frames(2);
    EXPECT_FALSE(state().shootHappened);
    EXPECT_FALSE(game.sees("aim guide"));
}

TEST_F(MatchTest, AnEmptyTimeBarPassesTheTurnAfterAWarning) {
    // Loads the scene without kickOff, whose wait of 2.4 seconds would shift the times below.
    // Measured from the load, the turn has to pass between 19.8 and 20.2 seconds.
    game.load("Game-kx");
    EXPECT_FALSE(waitForTurn(2, 19.8f)) << "team 0 has 15 + 5 seconds";
    EXPECT_EQ(game.timesPlayed("common/tock"), 3);
    EXPECT_TRUE(waitForTurn(2, 0.4f));
    EXPECT_EQ(manager().timeBar(1).left, 1);
}

TEST_F(MatchTest, AWarningBarStillShowsHowLittleIsLeft) {
    kickOff();
    const TimeWarnings& warnings = game.the<TimeWarnings>();
    ASSERT_TRUE(game.waitUntil([&] { return warnings.barRed(1); }, 20));
    // Lets the bar run down well into the warning. The bar must still be red afterwards, or the
    // turn has passed and the value read next belongs to a refilled bar.
    game.wait(2.5f);
    ASSERT_TRUE(warnings.barRed(1));
    const float left = manager().timeBar(1).left;
    ASSERT_LT(left, 0.15f);

    const Object& bar = game.object("time bar");
    const float length = bar.get<ui::Bar>()->size.x;
    game.draw();
    const Screenshot shot = game.renderer().screenshot();
    // Tells whether the bar's empty track shows at a share of its length. Shares run from 0 at the
    // left end to 1 at the right, while the bar's own coordinates start at its centre: with a
    // length of 10, a share of 0.95 lies at x = 4.5. The pixel counts as track if its colour is
    // within 0.1 of the ink colour.
    const auto isTrack = [&](float share) {
        const Vec2 pixel = stage().toPixels(Vec2(bar.drawnMatrix() * Vec4((share - 0.5f) * length, 0, 0, 1)));
        const Color seen = shot.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
        return distance(Vec3(seen.r, seen.g, seen.b), Vec3(ui::ink.r, ui::ink.g, ui::ink.b)) < 0.1f;
    };
    // Half of what is left lies inside the filled part; the shares below start just past its end.
    EXPECT_FALSE(isTrack(left / 2));
    for (const float share : {left + 0.05f, 0.5f, 0.95f})
        EXPECT_TRUE(isTrack(share)) << share;
}

// A flick is a shot or a pass by its power, but one that brings the ball near the other goal, or scores, is a
// shot on goal, and so a shot. Each side's card adds up after every kick, in open play and in penalties.
TEST_F(MatchTest, EveryShotOnGoalIsAShotAndEveryGoalAShotOnGoal) {
    struct Kick {
        const char* what;
        Vec2 ball; // For a side that shoots at the right-hand goal.
        Vec2 heading;
        float pull; // 1.5 makes a pass, 3 a shot.
        bool nearGoal;
    };
    constexpr std::array kicks{
        Kick{"gentle into goal", {14.5f, 2}, {1, 0}, 1.5f, true},
        Kick{"gentle near goal and wide", {11, 5.2f}, {1, 0}, 1.5f, true},
        Kick{"hard near goal and wide", {8, 5.2f}, {1, 0}, 3, true},
        Kick{"hard far", {0, -6}, {0, 1}, 3, false},
    };
    // Distance between the centres of kicker and ball, along the line of the kick.
    constexpr float behindBall = 2.1f;

    for (const bool penalties : {false, true}) {
        SCOPED_TRACE(penalties ? "penalties" : "open play");
        store().set(keys::gameMode, 1);
        kickOff(penalties ? "Penalty-kx" : "Game-kx");
        for (GoalKeeperController* keeper : scene().findAll<GoalKeeperController>())
            keeper->setEnabled(false); // Its sweep, if one is under way, is over before the first kick.
        std::array flicks{0, 0};
        // Each kick is made by both sides in a row: turns 0 and 1 play kick 0 for sides 1 and 2,
        // and turn 5 plays kick 2 for side 2.
        for (int turn = 0; turn < 2 * static_cast<int>(kicks.size()); ++turn) {
            const int side = turn % 2 + 1;
            const Kick& kick = kicks[turn / 2];
            SCOPED_TRACE(fmt::format("{} by side {}", kick.what, side));
            ASSERT_TRUE(waitForTurn(side, 20));
            game.wait(1.5f); // The teams have glided back to their places.

            // In open play side 2 shoots at the left-hand goal. The kicker stands behind the ball, and all
            // the others out of the way, along the bottom border.
            const Vec2 mirror{!penalties && side == 2 ? -1 : 1, 1};
            Object* kicker = scene().findTagged(side == 1 ? tags::player1 : tags::player2);
            int aside = 0;
            for (const char* tag : {tags::player1, tags::player2})
                for (Object* disc : scene().findAllTagged(tag)) {
                    // Discs go out in pairs to either side of the middle: the first two to x = 3
                    // and -3, the next two to 5.4 and -5.4. This keeps x = 0 free for the "hard
                    // far" kick, whose kicker stands at (0, -8.1).
                    const float x = 3 + 2.4f * static_cast<float>(aside / 2);
                    disc->setPosition(Vec2(aside++ % 2 == 0 ? x : -x, -8.6f));
                    disc->get<Body>()->stop();
                }
            ball().setPosition(kick.ball * mirror);
            ball().get<Body>()->stop();
            // Must follow the loop above, which moves the kicker aside too. For side 2 in open
            // play, the first kick has the ball at (-14.5, 2), the kicker at (-12.4, 2) and a pull
            // of (1.5, 0), so the disc flies left.
            kicker->setPosition((kick.ball - kick.heading * behindBall) * mirror);
            // A copy, not a reference, because the tally changes with the kick and the difference
            // is checked.
            const Tally before = state().tallyOf(side);
            flick(kicker->name, -kick.heading * mirror * kick.pull);
            ASSERT_TRUE(state().shootHappened);
            ++flicks[side - 1];

            // The other side's turn comes after the kick has been played out, so by then its goal
            // or near miss has been counted.
            ASSERT_TRUE(waitForTurn(side % 2 + 1, 20));
            EXPECT_EQ(state().tallyOf(side).shootToGate - before.shootToGate, kick.nearGoal ? 1 : 0);
            // Checks both cards, since a kick must not be booked to the side that did not make it.
            for (const int each : {1, 2}) {
                const Tally& tally = state().tallyOf(each);
                EXPECT_LE(tally.shootToGate, tally.shoots) << each;
                EXPECT_LE(tally.goals, tally.shootToGate) << each;
                EXPECT_EQ(tally.shoots + tally.passes, flicks[each - 1]) << each;
            }
        }
        EXPECT_EQ(std::pair(state().player.goals, state().opponent.goals), std::pair(1, 1))
            << "each gentle kick into goal scores";
    }
}

TEST_F(MatchTest, AGoalStopsPlayAndGivesTheKickOffToTheSideThatConceded) {
    kickOff();
    rollIntoNet(-1);
    EXPECT_EQ(state().opponent.goals, 1);
    // Play is stopped after the goal, so this pull of shot strength must leave the tally at 0.
    flick("PlayerUnit-2", {-3, 0});
    EXPECT_EQ(state().player.shoots, 0);

    ASSERT_TRUE(waitForTurn(1, 4.5f));
    EXPECT_EQ(Vec2(ball().position()), Vec2(0, -0.81f));
    EXPECT_EQ(ball().findChild("face")->localScale, Vec3(1));
}

TEST_F(MatchTest, TheEndIsFinalAndPaysOnce) {
    store().set(keys::gameTime, 7);
    // Neither 99 nor -3 is a valid index. The match has to start and finish with them all the
    // same, and without errors.
    store().set(keys::playerFlag, 99);
    store().set(keys::opponentFormation, -3);
    store().set(keys::isTournament, 1);
    kickOff();
    rollIntoNet(1);
    gameTime().scale = 12000; // One frame takes the clock far past zero, during the celebration.
    game.frames();
    gameTime().scale = 1;
    game.wait(6);
    EXPECT_TRUE(game.shows("00 : 00"));
    EXPECT_TRUE(game.shows("You win!"));
    EXPECT_TRUE(game.shows("Time's up")) << "a win says why it ended, as any result does";
    EXPECT_TRUE(game.shows("+100"));

    // Neither a late goal nor a second call of the finishing step may change the score, pay again
    // or count another win.
    rollIntoNet(-1);
    manager().manageGameFinishState();
    EXPECT_EQ(state().opponent.goals, 0);
    EXPECT_EQ(store().getInt(keys::playerMoney), 100);
    EXPECT_EQ(store().getInt(keys::playerWins), 1);
    EXPECT_EQ(store().getInt(keys::tournamentLevel), 1);
    EXPECT_EQ(store().getInt(keys::tournamentMatchResult), 1);

    game.key("R");
    game.key("Escape");
    game.wait(0.5f);
    EXPECT_FALSE(game.canPress("RestartBtn"));
    EXPECT_TRUE(state().gameIsFinished) << "a cup match that has counted cannot be played again";
    // Escape has opened the pause panel over the result, so it is closed before the tournament
    // button is pressed.
    game.press("ResumeBtn");
    game.press("ContinueTournamentBtn");
    EXPECT_TRUE(game.waitForScene("Tournament-kx"));
}

TEST_F(MatchTest, RestartingWhilePausedBringsBackTimeAndSound) {
    kickOff();
    game.press("PauseBtn");
    EXPECT_EQ(gameTime().scale, 0);
    EXPECT_EQ(listener().volume, 0);

    game.key("R");
    // Proves a fresh load: kickOff alone waited 2.4 seconds, so without one the time since loading
    // would be above 1.
    EXPECT_LT(gameTime().sinceLoad, 1);
    EXPECT_EQ(gameTime().scale, 1);
    EXPECT_EQ(listener().volume, 1);
}

TEST_F(MatchTest, TheFormationPanelStoresAChoiceAndShieldsTheTable) {
    store().set(keys::gameMode, 1);
    kickOff();
    game.press("P2-newFormationButton");
    game.press("BtnFormation-04");
    EXPECT_TRUE(game.shows("(Player 2)"));
    // The buttons count from 1 and the stored index from 0, so "04" is stored as 3. The choice
    // goes to player 2's key and leaves player 1's absent.
    EXPECT_EQ(store().getInt(keys::player2Formation), 3);
    EXPECT_FALSE(store().has(keys::playerFormation));

    flick("PlayerUnit-1", {-3, 0});
    EXPECT_FALSE(state().shootHappened);
    game.press("BtnDone");
    // The same pull as before, now with the panel closed, shows that it was the panel that held
    // the first one back.
    flick("PlayerUnit-1", {-3, 0});
    EXPECT_TRUE(state().shootHappened);
}

TEST_F(MatchTest, WithEffectsOffOnlyTheLastSecondsTick) {
    // A value of 1 switches the effects off.
    store().set("sfx", 1);
    kickOff();
    rollIntoNet(1);
    ASSERT_TRUE(game.waitForText("Play again", 190));
    EXPECT_EQ(game.timesPlayed("common/tick"), 8);
    // The total equals the number of ticks, so neither the goal nor the result made a sound of its
    // own.
    EXPECT_EQ(game.sounds().size(), 8u);
}

} // namespace
} // namespace thistlecap::soccer
