/*
 * Checks the line finder on bare fields, then plays whole games through the menu, the board and
 * the result panel. The fixture starts a game by the name of its mode and drops pieces by tapping
 * columns, while the controller's field shows what really landed.
 */
#include "board/connect-four/controller.h"
#include "driver/driver.h"

#include <gtest/gtest.h>

namespace thistlecap::connect_four {
namespace {

TEST(ConnectFourRules, ALineIsFourOrMoreWithNoGap) {
    const struct {
        std::vector<Cell> cells;
        bool diagonals;
        std::size_t length;
    } cases[] = {
        {{{0, 7}, {1, 7}, {3, 7}, {4, 7}}, true, 0}, {{{2, 7}, {0, 7}, {1, 7}, {3, 7}, {4, 7}}, true, 5},
        {{{7, 0}, {7, 1}, {7, 2}, {7, 3}}, true, 4}, {{{1, 6}, {0, 7}, {2, 5}, {3, 4}}, true, 4},
        {{{7, 7}, {6, 6}, {5, 5}, {4, 4}}, true, 4}, {{{7, 7}, {6, 6}, {5, 5}, {4, 4}}, false, 0},
    };
    for (const auto& [cells, diagonals, length] : cases) {
        Field field;
        for (const Cell cell : cells)
            field.put(cell, Piece::Blue);
        // The line is sought through the first cell listed, so the second case asks about the
        // piece that fills the gap at column 2 and joins two pairs into five.
        EXPECT_EQ(field.lineThrough(cells.front(), diagonals).size(), length);
    }
}

class ConnectFour : public testing::Test {
protected:
    void begin(std::string_view players) {
        game.load("connectfourmenu");
        game.press(players);
        game.press("Play");
        ASSERT_TRUE(game.waitForScene("connectfour"));
    }

    // Waits before each tap until the controller takes a press, since the test would otherwise run
    // ahead of the turn.
    void drop(const std::vector<int>& columns) {
        for (const int column : columns) {
            ASSERT_TRUE(game.waitUntil([&] { return game.the<GameController>().awaitsPress(); }));
            game.tap(Target::world({column, -3, 0}));
        }
    }

    const Field& field() { return game.the<GameController>().field(); }

    Driver game;
};

TEST_F(ConnectFour, RedBeginsAndAFullColumnOrAPauseDropsNothing) {
    begin("2 players");
    // Eight alternating pieces fill column 0, and the ninth press must not use up Red's turn. Red
    // then gets all four drops in column 1; had the turn passed, the other side would get them.
    drop({0, 0, 0, 0, 0, 0, 0, 0, 0});
    game.press("pause");
    game.tap({400, 400});
    game.press("Resume");
    EXPECT_EQ(field().at({7, 7}), Piece::Empty);
    drop({1, 3, 1, 3, 1, 3, 1});
    // Red's side card says "Player 2".
    EXPECT_TRUE(game.waitForText("Player 2 wins!"));
    EXPECT_TRUE(game.shows("Player 2 made four in a row."));
    game.press("Menu");
    EXPECT_EQ(game.sceneName(), "connectfourmenu");
}

TEST_F(ConnectFour, TheComputerCanWinAndLoseAndARestartKeepsTheMode) {
    begin("1 player");
    rng().script({0, 0, 0, 0});
    drop({7, 6, 7});
    ASSERT_TRUE(game.waitForText("You lose"));
    game.press("Play again");
    game.wait(2);
    rng().script({0, 1, 0, 1});
    // With two players these four drops would alternate colours and make no line, so the win also
    // shows that the restart kept the computer as the opponent.
    drop({7, 7, 7, 7});
    EXPECT_TRUE(game.waitForText("You win!"));
    EXPECT_TRUE(game.errors().empty());
}

// Each row takes eight drops, so Red starts every one. Red gets columns 0, 1, 4 and 5 on even rows
// and 2, 3, 6 and 7 on odd ones, which keeps every run in a row down to two.
TEST_F(ConnectFour, AFullGridIsADrawAndEndsPlay) {
    begin("2 players");
    // Rows of pairs that swap colours at each level make no line.
    for (int row = 0; row < numRows; ++row)
        drop(row % 2 == 0 ? std::vector{0, 2, 1, 3, 4, 6, 5, 7} : std::vector{2, 0, 3, 1, 6, 4, 7, 5});
    EXPECT_TRUE(game.waitForText("It's a draw!"));
    EXPECT_TRUE(game.shows("The rack is full, with no four in a row."));
    EXPECT_FALSE(game.the<GameController>().awaitsPress());
    EXPECT_FALSE(game.sees("halo"));
}

} // namespace
} // namespace thistlecap::connect_four
