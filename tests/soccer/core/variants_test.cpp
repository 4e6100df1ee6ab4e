/*
 * Plays setups that the ordinary match does not cover: a bare knockout table, a match run by
 * another manager, and single pieces placed in a scene of their own. The scenes are built by small
 * functions passed to the fixture or to load(), and then driven by fingers and waits as a real one
 * would be. Knockout tests go through begin(), which fixes the player count and the first turn
 * before the manager starts.
 */
#include "engine/physics/collider.h"
#include "match_fixture.h"
#include "shell/countdown.h"
#include "soccer/core/flick/pointer_follow.h"
#include "soccer/core/pieces/turn_barrier.h"
#include "soccer/core/pulses.h"
#include "soccer/core/scenes.h"
#include "soccer/core/screens/pieces.h"
#include "ui/screen.h"

namespace thistlecap::soccer {
namespace {

/// A knockout table with no ball and no CPU, whose manager waits to be switched on.
void buildBareKnockout(Scene& scene) {
    ui::flatCamera(scene, 12);
    shell::addCountdown(scene).letTouchesThrough();
    auto& manager = scene.add("referee").add<GlobalGameManager>();
    manager.setEnabled(false);
    // x grows before each disc is placed, so the four stand at -5, -1, 3 and 7.
    for (float x = -9; const char* tag : {"Player", "Player_2", "p3", "p4"})
        addDisc(scene, manager, tag, {x += 4, 0});
}

class KnockoutTest : public MatchTest {
protected:
    // The bare table is registered under the scene name that kickOff() is given below.
    KnockoutTest() : MatchTest({.scenes = {{"Game-kxFinger", buildBareKnockout}}}) {}

    void begin(int players, int first) {
        store().set(keys::knockoutPlayers, players);
        kickOff("Game-kxFinger");
        // The round is set while the manager is still off, so that it finds the chosen first
        // player when it starts.
        state().round = first;
        manager().setEnabled(true);
        game.frames();
    }
};

TEST_F(KnockoutTest, APlayerWithNoPiecesIsSkippedAndTheTurnIsHandedOutOnce) {
    for (const int player : {2, 3})
        store().set(keys::knockoutScore(player), 6);
    begin(4, 3);
    int turns = 0;
    // Listening starts after begin(), so the count covers the handover alone. A call for each
    // player passed over would make it more than 1.
    manager().turnChanged.add([&turns] { ++turns; });

    flick("p3", {0, 1});
    game.wait(5);
    EXPECT_EQ(state().whosTurn, 2);
    EXPECT_EQ(turns, 1);
    EXPECT_TRUE(waitForTurn(3, 20)) << "by a time-out";
}

TEST_F(KnockoutTest, NoChosenCountPlaysAsTwo) {
    begin(0, 2);
    flick("Player_2", {0, 1});
    // Player 1 follows player 2, as with two players, although the stored count is 0.
    EXPECT_TRUE(waitForTurn(1, 4));
}

TEST_F(KnockoutTest, OnePlayerKeepsTheTurnUntilTheClockEndsWithNoResult) {
    begin(1, 1);
    flick("Player", {0, 1});
    ASSERT_TRUE(waitForTurn(1, 4));
    ASSERT_TRUE(game.waitUntil([this] { return state().gameIsFinished; }, 30));
    // The time runs from the load, so it includes whatever kickOff() waits for.
    EXPECT_NEAR(gameTime().sinceLoad, 32, 0.1f);
    EXPECT_FALSE(manager().result());
    EXPECT_EQ(game.timesPlayed("common/tick"), 0);
}

TEST_F(MatchTest, AnotherSetKeepsItsOwnStateAndEndsAtTheGoalLimit) {
    store().set("sfx", 1);
    game.load([](Scene& scene) { buildMatch(scene, {.manager = Manager::GlobalGameManagerGame2}); });
    game.wait(2.4f);
    EXPECT_TRUE(game.shows("02 : 58"));
    EXPECT_EQ(game.timesPlayed("common/whistle"), 1);

    // One goal short of the end: the goal below makes it 11.
    state().player.goals = 10;
    rollIntoNet(1);
    EXPECT_TRUE(game.waitForText("You win!", 5));
    EXPECT_EQ(turnState(Manager::GlobalGameManagerGame2).player.goals, 11);
    // The default manager's state must stay untouched by the match of the other one.
    EXPECT_EQ(turnState().whosTurn, 0);
}

TEST_F(MatchTest, ABarrierStandsUntilADiscOfItsSideEnters) {
    kickOff();
    Object& barrier = scene().add("barrier").at(Vec2(game.object("PlayerUnit-1").position()) + Vec2(0, 3));
    barrier.add<BoxCollider>(Vec3(1, 1, 4)).asTrigger();
    barrier.add<playertoog2>();
    game.frames(2);
    EXPECT_EQ(barrier.position().z, TurnBarrier::inPlay);

    // The pull is downwards, so the disc goes up into the barrier 3 above it.
    flick("PlayerUnit-1", {0, -2});
    game.wait(0.5f);
    EXPECT_EQ(barrier.position().z, TurnBarrier::outOfPlay);
}

TEST_F(MatchTest, FollowersKeepToTheirFingers) {
    game.load([](Scene& scene) {
        ui::flatCamera(scene, 12);
        scene.add("any").add<mouseFollow>();
        scene.add("locked").add<mouseFollowss1>();
        scene.add("near").add<mouseFollowss2>();
    });
    game.drag(onStage({1, 1}), onStage({5, 2}));
    // This second press is far from where the drag ended at x 5. One follower jumps to it and the
    // other two stay.
    game.tap(onStage({-8, 0}));
    EXPECT_NEAR(game.object("any").position().x, -8, 0.05f);
    EXPECT_NEAR(game.object("locked").position().x, 5, 0.05f);
    EXPECT_NEAR(game.object("near").position().x, 5, 0.05f);
}

TEST_F(MatchTest, APulseKeepsGoingBetweenItsTwoSizes) {
    game.load([](Scene& scene) { scene.add("heart").scaled(2).add<HeartBeatAnimationEffect>(); });
    // A reference, so the waits below see the scale change from frame to frame.
    const float& size = game.object("heart").localScale.x;
    for (int beat = 0; beat < 20; ++beat) {
        ASSERT_TRUE(game.waitUntil([&size] { return size > 2.38f; }, 1));
        // The comparison is exact on purpose: a pulse that returned a little off its first size
        // would drift over the beats.
        ASSERT_TRUE(game.waitUntil([&size] { return size == 2; }, 1));
    }
}

} // namespace
} // namespace thistlecap::soccer
