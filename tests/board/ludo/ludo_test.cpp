/*
 * Checks the rules on a bare match, then plays the real game to a winner for each number of
 * players. The rule tests put pieces in place with two moves each and then examine a single roll.
 * The full games are driven through the menu and end by checking the result panel, the trays and
 * the sounds.
 */
#include "board/ludo/board.h"
#include "board/ludo/tray.h"
#include "driver/driver.h"
#include "driver/players/ludo.h"

#include <gtest/gtest.h>

namespace thistlecap::ludo {
namespace {

/// Brings a piece out of its yard and on to `steps`, out of turn.
void bring(Match& match, Piece piece, int steps) {
    // A 6 takes the piece from the yard to step 1, so the second move covers the rest: to reach 3
    // it moves 6 and then 2. The passes afterwards hand the turn back to this piece's colour,
    // whatever the moves did to it.
    match.move(piece, 6);
    match.move(piece, steps - 1);
    while (match.playerTurn() != piece.colour)
        match.pass();
}

TEST(LudoRules, EveryTrackIsUnbroken) {
    for (const Colour colour : {Red, Blue, Green, Yellow})
        for (int steps = 1; steps < houseStep; ++steps) {
            const float gap =
                distance(placeOf({colour, 0}, steps), placeOf({colour, 0}, steps + 1)) / blockSize;
            // Measured in blocks, neighbours are 1 apart side by side and about 1.414 apart corner
            // to corner, so both pass and a skipped block fails.
            EXPECT_TRUE(gap > 0.99f && gap < 1.42f) << colour << " at " << steps;
        }
}

TEST(LudoRules, TheOrderOfPlayDependsOnTheCount) {
    // Each list ends on the colour it began with, which shows that the order comes round.
    for (const auto& [players, order] : {std::pair{2, std::vector{Red, Green, Red}},
                                         {3, {Yellow, Red, Blue, Yellow}},
                                         {4, {Red, Blue, Green, Yellow, Red}}}) {
        Match match(players);
        for (const Colour colour : order) {
            EXPECT_EQ(match.playerTurn(), colour);
            match.pass();
        }
    }
}

TEST(LudoRules, ACaptureTakesEveryRivalOnTheBlockAndRollsAgainButStarsAreSafe) {
    for (const auto& [greenSteps, captures] : {std::pair{3, 2u}, {9, 0u}, {1, 0u}}) {
        Match match(2);
        bring(match, {Green, 0}, greenSteps);
        bring(match, {Green, 1}, greenSteps);
        // Green's step n and Red's step 2 * quarter + n are the same block, so Red stops two short
        // and the roll of 2 lands on both green pieces. Steps 9 and 1 are stars, where nothing is
        // captured and the turn goes to Green.
        bring(match, {Red, 0}, 2 * quarter + greenSteps - 2);
        EXPECT_EQ(match.move({Red, 0}, 2).captured.size(), captures);
        EXPECT_EQ(match.steps({Green, 1}), captures ? 0 : greenSteps);
        EXPECT_EQ(match.playerTurn(), captures ? Red : Green);
    }
}

TEST(LudoRules, TheHouseNeedsAnExactRollAndGivesAnother) {
    Match match(4);
    bring(match, {Red, 0}, houseStep - 2);
    // The piece in front would overshoot with a 3, and the three in the yard need a 6. With a 6
    // those three can move, and the front piece still cannot.
    EXPECT_TRUE(match.movable(3).empty());
    EXPECT_EQ(match.movable(6).size(), 3u);
    match.move({Red, 0}, 2);
    EXPECT_EQ(match.totalInHouse(Red), 1);
    EXPECT_EQ(match.playerTurn(), Red);
}

TEST(Ludo, EveryPlayerCountIsPlayedToItsWinner) {
    Driver game;
    game.load("LudoMenu");
    for (const char* players : {"2 players", "3 players", "4 players"}) {
        game.press(players);
        ASSERT_TRUE(game.waitForScene("Ludo"));
        const Match& match = game.the<GameScript>().match();
        while (!match.winner()) {
            ASSERT_LT(gameTime().sinceLoad, 3000);
            playAMove(game);
        }
        const std::string winner = nameOf(*match.winner());
        EXPECT_TRUE(game.waitForText(winner + " wins!"));
        // The panel says why, and the winner goes by the colour on its tray there too; no tray is framed.
        EXPECT_TRUE(game.shows(winner + " has all four pieces home.")) << players;
        for (const Tray* tray : scene().findAll<Tray>())
            EXPECT_FALSE(tray->framed) << players << ": it is no one's turn";
        // This is a lower bound: the winner's pieces all went from the ring to the house, and
        // rivals may have gone part of the way too.
        EXPECT_GE(game.timesPlayed("common/point"), piecesPerColour * (houseStep - lastRingStep));
        game.press("Menu");
        ASSERT_TRUE(game.waitForScene("LudoMenu"));
    }
    EXPECT_TRUE(game.errors().empty());
}

} // namespace
} // namespace thistlecap::ludo
