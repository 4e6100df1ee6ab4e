/*
 * Tests the lines and scoring of tic-tac-toe on a bare Board, then whole games through the menu,
 * against a second player or the computer. The fixture turns cell numbers, counted row by row from
 * the top left, into taps on the BoardView and reads the Board back from GameManagers1. Taps
 * alternate between X and O with two players, while against the computer a test must wait for its
 * move.
 */
#include "driver/driver.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "puzzle/tictactoe/manager.h"

#include <gtest/gtest.h>

namespace thistlecap::tictactoe {
namespace {

TEST(TicTacToeRules, NoCellScoresTwice) {
    Board board(5);
    std::size_t lines = 0;
    // X takes the whole top row and then 5 and 10. The row scores once as 0, 1, 2, which uses up
    // cell 0, so the column 0, 5, 10 does not score. O holds 15 and 17 with a gap at 16.
    for (const int cell : {0, 20, 1, 22, 2, 24, 3, 15, 4, 17, 5, 19, 10}) {
        board.place(cell);
        lines += board.CheckWin(false).size();
    }
    EXPECT_EQ(lines, 1u);
    EXPECT_FALSE(board.winningCell('X'));
    EXPECT_EQ(board.winningCell('O'), 16);
}

class TicTacToe : public testing::Test {
protected:
    void begin(std::string_view board, std::string_view players) {
        game.load("Demo");
        for (const std::string_view choice : {board, players, std::string_view("Play")})
            game.press(choice);
        ASSERT_TRUE(game.waitForScene("Game"));
    }
    void tap(int cell) { game.tap(game.the<BoardView>().slot(cell)); }
    const Board& board() { return game.the<GameManagers1>().board(); }

    Driver game;
};

TEST_F(TicTacToe, TwoPlayersWinOrDrawOnTheSmallBoard) {
    const struct {
        std::vector<int> cells;
        const char* title;
        const char* reason;
    } games[]{{{0, 3, 1, 4, 2}, "X wins!", "X made three in a row across the top."},
              {{0, 2, 0, 1, 4, 8, 6}, "O wins!", "O made three in a row diagonally."},
              {{1, 0, 4, 2, 7, 3}, "X wins!", "X made three in a row down the middle."},
              {{0, 1, 2, 4, 3, 5, 7, 6, 8}, "It's a draw!", "No three in a row, and the board is full."}};
    for (const auto& [cells, title, reason] : games) {
        begin("3×3", "2 players");
        for (const int cell : cells)
            tap(cell);
        EXPECT_TRUE(game.waitForText(title));
        EXPECT_TRUE(game.shows(reason)) << title;
        EXPECT_FALSE(game.sees("round_info")) << "no one is on turn";
        game.press("Menu");
        EXPECT_TRUE(game.waitForScene("Demo"));
    }
    EXPECT_TRUE(game.errors().empty());
}

TEST_F(TicTacToe, TheTurnBadgeShowsThePieceToBePlaced) {
    begin("3×3", "2 players");
    const auto badge = [this] {
        const auto* mark = game.object("round_info").getInChildren<Sprite>();
        // A badge without a sprite gives an empty picture, so the comparison fails rather than the
        // program.
        return mark ? mark->picture : Picture();
    };
    EXPECT_EQ(badge(), pictureOf('X'));
    tap(0);
    EXPECT_EQ(badge(), pictureOf('O'));
    EXPECT_FALSE(game.shows("O")) << "a letter O reads as a zero";
}

TEST_F(TicTacToe, TheComputerPausesBeforeAGuessButCompletesALineAtOnce) {
    begin("3×3", "1 player");
    for (const int cell : {8, 3}) {
        // The draws are scripted so that the computer's two guesses fall on cells that share a
        // line with cell 2.
        rng().script({0, 0});
        tap(cell);
        // Tapped while the computer is still pausing, so it has to be ignored. Cell 5 is found
        // empty further down.
        tap(5);
        game.wait(1.1f);
    }
    EXPECT_EQ(board().at(5), Board::empty);
    tap(7);
    // Checked without a wait after the tap: the computer has completed its line already, and its
    // cells count as used.
    EXPECT_EQ(board().at(2), Board::used);
    EXPECT_TRUE(game.waitForText("You lose"));
}

TEST_F(TicTacToe, TheLargeBoardsArePlayedOutForPoints) {
    for (const char* size : {"5×5", "10×10"}) {
        begin(size, "1 player");
        for (int cell = 0; cell < board().size() * board().size(); ++cell)
            if (board().at(cell) == Board::empty) {
                tap(cell);
                game.wait(1.1f);
            }
        EXPECT_TRUE(game.waitForText("Play again"));
        // On 25 cells the player, who starts, also takes the last one. On 100 the last turn is the
        // computer's, so one cell may stay free.
        EXPECT_LE(board().freeCells(), 1);
        // The computer leaves the hundredth cell, unless it completes a line there.
        const std::string ending = board().freeCells() == 0 ? "the board is full." : "only one cell is left.";
        EXPECT_TRUE(std::ranges::any_of(game.captions(), [&](const std::string& caption) {
            return caption.ends_with(", and " + ending);
        })) << size;
        game.key("Escape");
        EXPECT_TRUE(game.waitForScene("Demo"));
    }
}

TEST_F(TicTacToe, TheWinnersRowComesFirst) {
    begin("5×5", "2 players");
    const std::vector<int> crosses{0, 1, 3, 5, 6, 9, 13, 15, 16, 18, 20, 22, 24};
    const std::vector<int> noughts{2, 4, 7, 8, 10, 11, 12, 14, 17, 19, 21, 23}; // A line in 2, 7, 12.
    // X starts and has 13 cells to O's 12, so the last round has no nought.
    for (std::size_t turn = 0; turn < crosses.size(); ++turn) {
        tap(crosses[turn]);
        if (turn < noughts.size())
            tap(noughts[turn]);
    }
    ASSERT_TRUE(game.waitForText("O wins!"));
    std::vector<std::string> values;
    for (const Object* row : game.object("table").children())
        values.push_back(row->getInChildren<Label>()->text);
    ASSERT_EQ(values.size(), 3u) << "two rows, and why it ended";
    // The first row must be O's, although X is the first player, so the rows follow the result and
    // not the seats.
    EXPECT_NE(values[0], "0");
    EXPECT_EQ(values[1], "0") << "X made no line";
    EXPECT_EQ(values[2], "O made more lines, and the board is full.");
}

} // namespace
} // namespace thistlecap::tictactoe
