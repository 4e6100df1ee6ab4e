/*
 * Takes an eight-team knockout bracket through its scenes without playing a match. play() presses
 * the button that opens the match scene, checks the teams handed over through the store, records
 * the result straight into the bracket and loads the bracket scene again. The bracket outlives
 * each scene in the store, so isForgotten() reads the store's keys to tell whether leaving has
 * ended the tournament.
 */
#include "menus_fixture.h"
#include "soccer/core/menus/bracket.h"

#include <gmock/gmock.h>

namespace thistlecap::soccer {
namespace {

using testing::UnorderedElementsAre;

class SoccerTournament : public MenusTest {
protected:
    /// Starts the next match, and comes back from it with a result.
    void play(const char* caption, bool won) {
        // The player has one match a round, so the count of matches played is also the round:
        // after one win it is 1, and the opponent stands at place 1 of round 1.
        const int round = bracket::matchesPlayed();
        game.press(caption);
        ASSERT_TRUE(game.waitForScene("Game-kx"));
        EXPECT_EQ(stored("PlayerFlag"), bracket::teamAt(0, 0));
        EXPECT_EQ(stored("OpponentFlag"), bracket::teamAt(round, 1));
        EXPECT_EQ(stored("GameMode"), 0);
        bracket::recordResult(won);
        game.load("Tournament-kx");
    }

    static std::vector<int> teamsIn(int round) {
        std::vector<int> teams;
        for (int place = 0; place < bracket::placesIn(round); ++place)
            teams.push_back(bracket::teamAt(round, place));
        return teams;
    }

    // Keys are compared by their beginning because some end in a number, as TournamentTeams0 does.
    static bool isForgotten() {
        return std::ranges::none_of(store().values(), [](const auto& entry) {
            const std::string& key = entry.first;
            return key.starts_with("Torunament") || key.starts_with("TournamentTeams") ||
                   key.starts_with("MatchResults") || key.starts_with("Winners");
        });
    }
};

TEST_F(SoccerTournament, TheDrawPutsThePlayerFirstAmongTheFirstTeams) {
    // The draw is random, so a single attempt could pass by luck.
    for (int attempt = 0; attempt < 20; ++attempt) {
        store().set("PlayerFlag", 0);
        bracket::draw(rng());
        EXPECT_THAT(teamsIn(0), UnorderedElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
        EXPECT_NE(bracket::teamAt(0, 1), 1) << "the shuffle moves every team";
    }
    // Team 20 is not among the first eight, so it takes one of the places and team 7 drops out.
    store().set("PlayerFlag", 20);
    bracket::draw(rng());
    EXPECT_EQ(stored("TournamentTeams0"), 20);
    EXPECT_THAT(teamsIn(0), UnorderedElementsAre(20, 0, 1, 2, 3, 4, 5, 6));
}

TEST_F(SoccerTournament, ThreeWinsPayThePrizeOnce) {
    store().set("PlayerFlag", 5);
    // The other mode is stored first, so the 0 that play() expects has to come from the
    // tournament.
    store().set("GameMode", 1);
    game.load("Tournament-kx");
    play("Start", true);
    play("Continue", true);
    play("Continue", true);
    EXPECT_EQ(bracket::teamAt(bracket::championRound, 0), 5);

    tap("Finish", 2);
    ASSERT_TRUE(game.waitForScene("Menu-kx"));
    EXPECT_EQ(stored("PlayerMoney"), 5000);
    EXPECT_TRUE(isForgotten());
}

TEST_F(SoccerTournament, ALossInAnyRoundEndsItWithNoPrize) {
    for (int wins = 0; wins < 3; ++wins) {
        // Each pass starts a new bracket only because the pass before it left none in the store.
        game.load("Tournament-kx");
        for (int round = 0; round <= wins; ++round)
            play("BtnStart", round < wins);
        // Place 0 of the next round goes to the winner of the player's match, here the opponent.
        EXPECT_EQ(bracket::teamAt(wins + 1, 0), stored("OpponentFlag"));
        EXPECT_FALSE(game.sees("BtnExit"));

        game.press(wins == 2 ? "Oh No!!" : "Exit");
        ASSERT_TRUE(game.waitForScene("Menu-kx"));
        EXPECT_FALSE(store().has("PlayerMoney"));
        EXPECT_TRUE(isForgotten());
    }
}

TEST_F(SoccerTournament, GoesOnWhereItWasLeftUntilItIsGivenUp) {
    game.load("Tournament-kx");
    game.key("W");
    const std::vector<int> semiFinalists = teamsIn(1);
    for (int visit = 0; visit < 4; ++visit) {
        game.key("Escape");
        game.press("gameMode_3");
        ASSERT_TRUE(game.waitForScene("Tournament-kx"));
        EXPECT_EQ(teamsIn(1), semiFinalists);
    }
    game.tap("BtnExit");
    EXPECT_TRUE(isForgotten());
}

TEST_F(SoccerTournament, ADamagedStoreCanOnlyBeGivenUp) {
    // Three wins take the title, so level 7 fits no round.
    store().set("TorunamentLevel", 7);
    store().set("TorunamentMatchResult", 1);
    game.load("Tournament-kx");
    EXPECT_FALSE(game.sees("BtnStart"));
    game.press("BtnExit");
    EXPECT_TRUE(isForgotten());
}

} // namespace
} // namespace thistlecap::soccer
