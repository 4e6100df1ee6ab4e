/*
 * Plays penalty shoot-outs against the CPU and between two players. A test opens the scene, waits
 * for a side's turn and flicks that side's disc; the vector given to flick() is the pull, so the
 * disc leaves the opposite way. Outcomes are read from the penalty controller's list of kicks,
 * from the match state and from the texts on show.
 */
#include "engine/render/sprite.h"
#include "match_fixture.h"
#include "soccer/core/look/disc_face.h"
#include "soccer/core/match/penalty_rounds.h"

namespace thistlecap::soccer {
namespace {

class PenaltyTest : public MatchTest {
protected:
    const PenaltyController& penalties() const { return game.the<PenaltyController>(); }
    // Drops the depth, so that comparisons look at x and y alone.
    Vec2 placeOf(std::string_view disc) const { return game.object(disc).position(); }
};

TEST_F(PenaltyTest, TenKicksAgainstTheCpuDecideTheMatch) {
    kickOff("Penalty-kx");
    EXPECT_TRUE(game.shows("90 : 00"));
    for (int kick = 0; kick < 5; ++kick) {
        // The limit of 20 seconds has to cover the CPU's kick, which comes between two of the
        // player's.
        ASSERT_TRUE(waitForTurn(1, 20));
        game.wait(0.5f);
        // The pulls alternate between 0.35 and -0.35, so the shots go to both sides of the goal.
        flick("PlayerUnit-1", {-3, kick % 2 == 0 ? 0.35f : -0.35f});
    }
    ASSERT_TRUE(game.waitForText("Play again", 20));

    for (const int side : {1, 2}) {
        const std::vector<bool>& results = penalties().resultsOf(side);
        EXPECT_EQ(results.size(), 5u);
        EXPECT_EQ(std::count(results.begin(), results.end(), true), state().tallyOf(side).goals);
    }
    // The tallies above would also agree with no goal at all, so one is asked for here.
    EXPECT_GT(state().player.goals, 0);
    game.wait(0.5f);
    game.press("RestartBtn");
    EXPECT_EQ(penalties().penaltyRound(), 1);
}

TEST_F(PenaltyTest, TheResultShowsEachSideWithTheBadgeItsDiscsWore) {
    game.load("Menu-kxFinger");
    game.press("Soccer penalties");
    ASSERT_TRUE(game.waitForScene("Penalty-kx"));
    game.wait(2.4f);
    const auto badgeOn = [this](std::string_view disc) {
        return game.object(disc).getInChildren<DiscFace>()->badge;
    };
    const std::array worn{badgeOn("PlayerUnit-1"), badgeOn("Opponent-Player-1")};
    // With equal badges, a result that swapped the sides would go unnoticed.
    ASSERT_NE(worn[0], worn[1]);
    for (int kick = 0; kick < 5; ++kick) {
        ASSERT_TRUE(waitForTurn(1, 20));
        game.wait(0.5f);
        flick("PlayerUnit-1", {-3, 0.35f});
    }
    ASSERT_TRUE(game.waitForText("Play again", 20));
    for (const int side : {1, 2})
        EXPECT_EQ(game.object("badge " + std::to_string(side)).get<Sprite>()->picture, worn[side - 1])
            << side;
}

TEST_F(PenaltyTest, ALostShootOutSaysThatThePenaltiesAreOver) {
    game.load("Menu-kxFinger");
    game.press("Soccer penalties");
    ASSERT_TRUE(game.waitForScene("Penalty-kx"));
    game.wait(2.4f);
    for (int kick = 0; kick < 5; ++kick) {
        ASSERT_TRUE(waitForTurn(1, 20));
        game.wait(0.5f);
        flick("PlayerUnit-1", {3, 0.35f}); // Away from the goal.
    }
    ASSERT_TRUE(game.waitForText("Play again", 20));
    // Five misses leave the player with no goals, so this also needs the CPU to have scored.
    EXPECT_TRUE(game.shows("You lose"));
    EXPECT_TRUE(game.shows("Penalties over"));
}

TEST_F(PenaltyTest, TwoPlayersChangePlacesAfterAGoalAndAfterAMiss) {
    store().set(keys::gameMode, 1);
    kickOff("Penalty-kx");
    rollIntoNet(1);
    ASSERT_TRUE(waitForTurn(2));
    EXPECT_EQ(placeOf("Player2Unit-1"), Vec2(0, -1));
    EXPECT_EQ(ball().findChild("face")->localScale, Vec3(1));

    flick("Player2Unit-1", {2, 0});
    ASSERT_TRUE(waitForTurn(1));
    game.wait(0.5f);
    EXPECT_EQ(placeOf("PlayerUnit-1"), Vec2(0, -1));
    // The side that has just kicked stands at x 13 as the keeper, while the next kicker is at (0,
    // -1).
    EXPECT_EQ(placeOf("Player2Unit-1").x, 13);
    EXPECT_EQ(penalties().resultsOf(1), std::vector{true});
    EXPECT_EQ(penalties().resultsOf(2), std::vector{false});
}

TEST_F(PenaltyTest, PlayerOneDragsTheKeeperWithoutFlickingIt) {
    store().set(keys::gameMode, 1);
    kickOff("Penalty-kx");
    flick("PlayerUnit-1", {2, 0});
    ASSERT_TRUE(game.waitForText("Drag to save!"));

    game.down(0, "PlayerUnit-1");
    game.frames();
    game.move(0, onStage({10, 9}), 0.2f);
    // The finger is at (10, 9), but the keeper keeps its x of 13 and stops at y 6.
    EXPECT_EQ(placeOf("PlayerUnit-1"), Vec2(13, 6));
    EXPECT_FALSE(game.shows("Drag to save!"));
    game.up(0);
    game.frames(2);
    EXPECT_EQ(placeOf("PlayerUnit-1"), Vec2(13, -1));

    game.down(0, "PlayerUnit-1");
    game.frames();
    game.move(0, onStage({13, 4}), 0.1f);
    // The turn is ended while the finger still holds the keeper. Letting go afterwards must not
    // count as a shot by the disc, which is now the kicker.
    manager().managePostShoot(2);
    ASSERT_TRUE(waitForTurn(1));
    game.up(0);
    game.frames(2);
    EXPECT_FALSE(state().shootHappened);
}

} // namespace
} // namespace thistlecap::soccer
