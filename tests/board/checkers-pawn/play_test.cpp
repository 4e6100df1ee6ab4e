/*
 * Plays pawn checkers through the driver, with fingers on a loaded scene, and reads the outcome
 * from the scene's own match. The fixture turns fields into places on the table, so a test names
 * fields and the drag goes through the same input as a player's. Each test must load a scene
 * before it asks for the match or a field's place.
 */
#include "driver/driver.h"
#include "driver/players/pawn_checkers.h"
#include "shell/game_frame.h"

#include <gtest/gtest.h>

namespace thistlecap::pawn_checkers {
namespace {

using enum PlayerPosition;

class PawnCheckers : public testing::Test {
protected:
    const Match& match() const { return game.the<MoveController>().match(); }
    Vec2 at(Field field) const { return game.the<MoveController>().table().CalculatePosition(field); }

    void drag(Field from, Field to) {
        game.drag(at(from), at(to), 0.05f);
        game.wait(0.15f);
    }

    Driver game;
};

TEST_F(PawnCheckers, BothGamesArePlayedToAResultReplayedAndLeft) {
    for (const char* sceneName : {"Checkers1v1", "Checkers4Players"}) {
        game.load(sceneName);
        // The cap makes a game that never ends fail at the assertion below instead of hanging the
        // run.
        for (int move = 0; move < 3000 && !match().ending(); ++move)
            playAMove(game);
        ASSERT_TRUE(match().ending()) << sceneName;
        // The result must not cover the board at once, but has to show within the next 1.5 s.
        EXPECT_FALSE(game.sees("Play again"));
        EXPECT_TRUE(game.waitForText(outcomeOf(match()).title, 1.5f));
        game.press("Play again");
        game.wait(2);
        EXPECT_FALSE(match().ending());
        game.press("pause");
        game.press("Menu");
        EXPECT_TRUE(game.waitForScene(shell::mainMenuScene));
    }
    EXPECT_TRUE(game.errors().empty());
}

TEST_F(PawnCheckers, TheTurnGoesRoundAndWrongDragsChangeNothing) {
    game.load("Checkers4Players");
    // Right's piece is dragged out of turn, then Bottom's goes straight instead of diagonally. The
    // first drag succeeds below, once it is Right's turn.
    drag({13, 5}, {12, 6});
    drag({5, 13}, {5, 12});
    EXPECT_EQ(match().turn(), Bottom);
    for (const auto& [from, to, next] : {std::tuple{Field{5, 13}, Field{6, 12}, Right},
                                         {{13, 5}, {12, 6}, Upper},
                                         {{4, 2}, {5, 3}, Left},
                                         {{2, 4}, {3, 5}, Bottom}}) {
        drag(from, to);
        EXPECT_EQ(match().turn(), next);
    }
}

TEST_F(PawnCheckers, ASecondFingerCannotMakeASecondMove) {
    game.load("Checkers1v1");
    game.down(0, at({1, 5}));
    game.frames();
    // The first finger still holds {1, 5}, so this drag of another piece must leave the turn with
    // Bottom.
    drag({7, 5}, {6, 4});
    EXPECT_EQ(match().turn(), Bottom);
    game.move(0, at({2, 4}), 0.1f);
    game.up(0);
    game.frames();
    EXPECT_EQ(match().turn(), Upper);
}

} // namespace
} // namespace thistlecap::pawn_checkers
