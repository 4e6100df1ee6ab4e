/*
 * Plays the variants of the soccer match, which share one scene builder and differ in the MatchSet
 * that they pass to it. A table states how each set should behave, and two parameterised tests
 * play a whole match and a penalty shoot-out with every row. The remaining tests cover rules of
 * single sets, the piece score, and the menus that lead back to the core scenes. Turns and goals
 * are read from the set's own state, so the tests wait on that and not on fixed times where they
 * can.
 */
#include "driver/driver.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "soccer/copies/drag_point.h"
#include "soccer/copies/piece_score.h"
#include "soccer/copies/screens.h"
#include "soccer/copies/sets.h"
#include "soccer/core/flick/flick.h"
#include "soccer/core/match/penalty_rounds.h"
#include "soccer/core/menus/screens/screens.h"
#include "soccer/core/scenes.h"
#include "soccer/core/tags.h"
#include "ui/screen.h"

#include <gtest/gtest.h>

namespace thistlecap::soccer {
namespace {

/// A set, and what a player would notice of it.
struct Expected {
    const char* name;
    const MatchSet* set;
    const char* firstName;
    // Whether a flick by the player gives the turn to the opponent within four seconds.
    bool flickPassesTurn;
    // Whether the whistle is heard although the effects switch is off.
    bool soundsThoughOff;
    // Whether building the match sets the stored flag of the player back to 0.
    bool overwritesTeams;
    // Whether a goal sends a stray CPU disc back to its own half, where x is above 0.
    bool cpuRegroups;
};

const Expected everySet[]{
    {"Game1", &game1Set, "Player_1", false, true, false, true},
    {"Game2", &game2Set, "Player_1", false, true, false, true},
    {"Game3", &game3Set, "Player_1", false, true, false, true},
    {"Manager1", &manager1Set, "Player_1", true, true, true, false},
    {"Manager2", &manager2Set, "Player 1", true, false, false, true},
    {"Quorv1", &quorv1Set, "Player 1", true, false, true, true},
    {"Manager1Quorv1", &manager1Quorv1Set, "Player_1", true, true, true, false},
    {"S1Quorv1", &s1Quorv1Set, "Player_1", true, true, true, false},
    {"S1", &s1Set, "Player_1", true, true, true, false},
    {"Cpu2Quorv1", &cpu2Quorv1Set, "P1", true, false, true, true},
};

class Copies : public testing::Test {
protected:
    // The set is captured by reference, and the three seconds let the opening pass before a test
    // acts.
    void begin(const MatchSet& set) {
        game.load([&set](Scene& scene) { buildMatch(scene, set); });
        game.wait(3);
    }
    /// Flicks a disc gently, away from the ball.
    void flick(const char* tag) {
        const Object& disc = *scene().findTagged(tag);
        game.drag(disc, Camera::main()->toStage(disc.position() + Vec3(0, 1.2f, 0)));
    }
    // Puts the ball straight into the opponent's goal, so a goal needs no shot and does not count
    // as one.
    void scoreForPlayer1() {
        scene().findTagged(tags::ball)->setPosition(Vec2(scene().findTagged(tags::opponentGoal)->position()));
    }
    GlobalGameManager& manager() { return game.the<GlobalGameManager>(); }

    Driver game;
};

class EverySet : public Copies, public testing::WithParamInterface<Expected> {
protected:
    const Expected& expected = GetParam();
    const MatchSet& set = *expected.set;
};

TEST_P(EverySet, PlaysAMatchAgainstTheCpuInItsOwnWay) {
    store().set("sfx", 1);
    // The flag must not be 0 beforehand, or an overwritten value could not be told from a kept
    // one.
    store().set(keys::playerFlag, 5);
    begin(set);
    const TurnState& state = set.state();
    EXPECT_TRUE(game.shows(expected.firstName));
    EXPECT_EQ(game.timesPlayed("common/whistle") > 0, expected.soundsThoughOff);
    EXPECT_EQ(store().getInt(keys::playerFlag) == 0, expected.overwritesTeams);
    EXPECT_EQ(scene().findTagged(tags::player1)->get<Flick>()->unitIndex, 1);

    flick(tags::player1);
    // Where the turn should not pass, this waits the full four seconds to prove it.
    EXPECT_EQ(game.waitUntil([&] { return state.opponentsTurn(); }, 4), expected.flickPassesTurn);
    ASSERT_TRUE(game.waitUntil([&] { return state.opponent.shoots > 0 && state.mayPlay(1); }, 60));

    // The disc is put in the wrong half on purpose, so its side after the goal shows whether the
    // CPU was regrouped.
    Object& strayDisc = scene().findTagged(tags::cpu)->at(-14, 7, -0.5f);
    scoreForPlayer1();
    game.wait(4.5f);
    EXPECT_EQ(state.player.goals, 1);
    EXPECT_EQ(strayDisc.position().x > 0, expected.cpuRegroups);

    ASSERT_TRUE(game.waitForText("Play again", 200));
    EXPECT_GT(state.opponent.shoots, 4); // Turns went on passing, and the CPU was armed for each.
    // These sets keep their turns in a state of their own, so the shared one must still be
    // untouched.
    if (set.manager != Manager::GlobalGameManager) {
        EXPECT_EQ(turnState().whosTurn, 0);
    }
    EXPECT_TRUE(game.errors().empty());
}

TEST_P(EverySet, PlaysTenPenalties) {
    store().set(keys::isPenalty, 1);
    begin(set);
    const TurnState& state = set.state();
    for (int kick = 0; kick < PenaltyController::kicksEach; ++kick) {
        ASSERT_TRUE(game.waitUntil([&] { return state.mayPlay(1) && !state.shootHappened; }, 20)) << kick;
        game.wait(1.2f);
        // A gentle flick misses. Where it passes the turn, kicks 0, 2 and 4 miss and 1 and 3
        // score, which makes 2 goals; elsewhere all five kicks score.
        if (expected.flickPassesTurn && kick % 2 == 0)
            flick(tags::player1);
        else
            scoreForPlayer1();
        ASSERT_TRUE(game.waitUntil([&] { return state.mayPlay(2); }, 20)) << kick;
    }
    ASSERT_TRUE(game.waitForText("Play again", 30));
    EXPECT_EQ(state.player.goals, expected.flickPassesTurn ? 2 : 5);
}

// The names become parts of test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, EverySet, testing::ValuesIn(everySet),
                         [](const auto& test) { return test.param.name; });

TEST_F(Copies, TheEleventhGoalEndsAMatchAndPaysOnce) {
    begin(game2Set);
    while (!manager().result()) {
        scoreForPlayer1();
        game.wait(4.85f);
    }
    // The wait outlasts a match, so a second ending by the clock would show as a second payment.
    game.wait(200);
    EXPECT_EQ(game2Set.state().player.goals, 11);
    EXPECT_EQ(store().getInt(keys::playerMoney), 100);
}

TEST_F(Copies, AShooterIsRefusedDuringAGoal) {
    begin(game2Set);
    scoreForPlayer1();
    game.wait(0.2f);
    flick(tags::player1);
    const Tally& tally = game2Set.state().player;
    EXPECT_EQ(tally.goals, 1);
    EXPECT_EQ(tally.shoots + tally.passes, 0);
}

TEST_F(Copies, AGolfShooterFlicksOnceInEveryTurn) {
    store().set(keys::gameMode, 1);
    begin(game3Set);
    const TurnState& state = game3Set.state();
    for (const int turn : {1, 2}) {
        flick(tags::player1);
        game.wait(4);
        // The second flick in the same turn must not count: the total stays equal to the number of
        // the turn.
        flick(tags::player1);
        EXPECT_EQ(state.player.shoots + state.player.passes, turn);
        ASSERT_TRUE(game.waitUntil([&] { return state.opponentsTurn(); }, 30));
        ASSERT_TRUE(game.waitUntil([&] { return state.playersTurn(); }, 30));
    }
}

TEST_F(Copies, InPenaltiesForTwoPlayer2GoesToTheKickersSpot) {
    store().set(keys::isPenalty, 1);
    store().set(keys::gameMode, 1);
    begin(quorv1Set);
    flick(tags::player1);
    game.wait(5);
    EXPECT_NEAR(scene().findTagged(tags::player2)->position().x, 0, 0.1f);
}

TEST_F(Copies, ThePlainBallChallengeManagerOnlyKeepsTime) {
    begin(ballChallenge1Set);
    scoreForPlayer1();
    ASSERT_TRUE(game.waitForText("Play again", 185));
    // The goal does not count for this manager, so the match ends on time without a winner.
    EXPECT_EQ(manager().result()->winner(), 0);
}

TEST_F(Copies, ThePieceScoreStartsFromZeroAndEndsAtTenOrMore) {
    // A score left from an earlier game: unless it is reset at the start, red would win at once.
    store().set(keys::knockoutScore(1), 10);
    game.load([](Scene& scene) {
        buildMatch(scene, quorv1Set);
        Object& hud = ui::canvas(scene);
        hud.add<SkorGosterQuorv1>(*scene.find<GlobalGameManager>(),
                                  std::array<Ref<ui::ScoreChip>, 2>{ui::scoreChip(hud, ui::red, {-800, 0}),
                                                                    ui::scoreChip(hud, ui::blue, {800, 0})},
                                  ui::resultPanel(scene));
        for (Object* disc : scene.findAllTagged(tags::player1))
            disc->add<enemymantQuorv1>();
    });
    game.wait(3);
    EXPECT_FALSE(game.shows("Red wins!"));
    store().set(keys::knockoutScore(2), 8);
    // The box is large enough to take in the red discs together. Blue goes from 8 to 13 and never
    // stands at exactly ten, so the end must not depend on equality.
    scene().add("edge").tagged(tags::edgeZone).add<BoxCollider>(Vec3(40)).asTrigger();
    EXPECT_TRUE(game.waitForText("Blue wins!", 1));
    EXPECT_EQ(store().getInt(keys::knockoutScore(2)), 13);
}

TEST_F(Copies, TheirScreensLeadToTheScenesOfTheCore) {
    for (const auto& [menu, scene] : {std::pair{&PenaltiMenuGame2, sceneNames::setup},
                                      {&MenuControllerS1Quorv1, sceneNames::fingerSetup}}) {
        game.load([menu](Scene& made) { buildMenu(made, *menu); });
        game.press("gameMode_3");
        EXPECT_TRUE(game.waitForScene(scene));
        EXPECT_EQ(store().getInt(keys::isTournament), 1);
    }
    // Clears the choice that gameMode_3 has just stored, so that the setups lead to plain matches.
    store().set(keys::isTournament, 0);
    for (const auto& [setup, scene] : {std::pair{&ConfigControllerGame3, sceneNames::match},
                                       {&ConfigControllerS3Push, sceneNames::fingerMatch},
                                       {&ConfigControllerS1Quorv1, sceneNames::ballChallenge}}) {
        game.load([setup](Scene& made) { buildSetup(made, *setup); });
        game.press("Btn-Start");
        EXPECT_TRUE(game.waitForScene(scene));
    }
}

TEST_F(Copies, TheDragPointFollowsTheFingerOnItsBall) {
    game.load([](Scene& scene) {
        ui::flatCamera(scene, 5.4f);
        Object& ball = scene.add("playerUnit-kx1").add<SphereCollider>().object();
        ball.add<playercontrollerBallChan>(scene.add("point"));
    });
    // The drag starts on the ball, and 300 stage units are 3 units of the world under this camera.
    game.drag({0, 0}, {300, 0});
    EXPECT_NEAR(game.object("point").position().x, 3, 0.01f);
}

} // namespace
} // namespace thistlecap::soccer
