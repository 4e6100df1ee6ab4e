/*
 * Tests the hexagon board by itself, covering its geometry, the moves and the reasons for an
 * ending, and then plays full games on the screen. In those games the test reads the live Board to
 * choose a move and taps its two cells, and the game changes that same Board in turn. Violet is
 * the first player and black the second or the computer.
 */
#include "driver/driver.h"
#include "puzzle/hexagon/board_view.h"
#include "puzzle/hexagon/turns.h"
#include "ui/readouts.h"
#include "ui/result_panel.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace thistlecap::hexagon {
namespace {

TEST(HexagonRules, TheBoardHasItsRings) {
    const Board board(5);
    EXPECT_EQ(board.cells.size(), 61u);
    // Cells are named by column and row. (0, 0) is a corner with three neighbours, and (0, 4) is
    // the centre with full rings of 6 and 12.
    EXPECT_EQ(board.ring(board.indexOf(0, 0), 1).size(), 3u);
    EXPECT_EQ(board.ring(board.indexOf(0, 4), 1).size(), 6u);
    EXPECT_EQ(board.ring(board.indexOf(0, 4), 2).size(), 12u);
    EXPECT_EQ(board.stepsBetween(board.indexOf(-1, 3), board.indexOf(1, 2)), 2);
}

TEST(HexagonRules, ACopyStaysAJumpLeavesAndBothCapture) {
    Board board(5);
    board.cells[board.indexOf(0, 2)].owner = board.cells[board.indexOf(1, 1)].owner = Side::Black;
    // The copy is taken before the first move, so that both kinds of move start from the same
    // position.
    Board jumped = board;
    EXPECT_EQ(board.play({board.indexOf(0, 0), board.indexOf(0, 1)}).size(), 2u);
    // Violet had three pieces. The copy adds one and turns two black ones, which makes six.
    EXPECT_EQ(board.count(Side::Violet), 6);
    // (-1, 1) is two steps from the corner, so this is a jump. It touches the black piece at (0,
    // 2) but not the one at (1, 1), so only one is captured.
    EXPECT_EQ(jumped.play({board.indexOf(0, 0), board.indexOf(-1, 1)}).size(), 1u);
    EXPECT_EQ(jumped.cells[board.indexOf(0, 0)].owner, Side::None);
}

TEST(HexagonRules, ABlockedSideEndsTheGameThoughTheOtherCouldMove) {
    Board board(5);
    // Black fills everything near the corner, so the violet piece there has no free cell within
    // two steps, while black still has the rest of the board to move into.
    for (Cell& cell : board.cells)
        cell.owner = cell.depth() <= 6 ? Side::Black : Side::None;
    board.cells[board.indexOf(0, 0)].owner = Side::Violet;
    EXPECT_EQ(board.winner(), Side::Black);
    // Only the side to move is tested for being blocked. With black to move, the same position is
    // still in play.
    board.toMove = Side::Black;
    EXPECT_FALSE(board.winner());
}

TEST(HexagonRules, TheResultSaysWhatEndedTheGame) {
    enum class Ending { Full, NoPieces, NoRoom };
    for (const auto& [ending, alone, why] : {std::tuple{Ending::Full, true, "The board is full."},
                                             {Ending::NoPieces, false, "Player 2 has no pieces left."},
                                             {Ending::NoPieces, true, "CPU has no pieces left."},
                                             {Ending::NoRoom, true, "You have no room to move."},
                                             {Ending::NoRoom, false, "Player 1 has no room to move."}}) {
        // Each ending is built for the side to move: black without a piece on an otherwise open
        // board, or violet shut into its corner. The flag for playing alone changes only the
        // names, from Player 1 and Player 2 to You and CPU.
        Board board(5);
        for (Cell& cell : board.cells)
            cell.owner = ending == Ending::NoPieces ? (cell.row == 0 ? Side::Violet : Side::None)
                         : ending == Ending::Full || cell.depth() <= 6 ? Side::Black
                                                                       : Side::None;
        board.cells[board.indexOf(0, 0)].owner = Side::Violet;
        board.toMove = ending == Ending::NoPieces ? Side::Black : Side::Violet;
        ASSERT_TRUE(board.winner()) << why;
        EXPECT_EQ(whyItEnded(board, alone), why);
    }
}

/// The move that leaves violet furthest ahead after black's best answer.
Move carefulMove(const Board& board) {
    // A captured piece counts twice, as violet loses it and black gains it, and a copy adds one
    // more black piece. An answer that copies and captures two therefore costs 2 × 2 + 1 = 5. If
    // black has no answer, the loss stays 0.
    const auto worstLead = [&board](Move move) {
        Board after = board;
        after.play(move);
        int loss = 0;
        for (const Move answer : after.moves())
            loss = std::max(loss, 2 * static_cast<int>(after.ring(answer.to, 1, Side::Violet).size()) +
                                      !after.isJump(answer));
        return after.count(Side::Violet) - after.count(Side::Black) - loss;
    };
    // There must be at least one move, because the maximum of an empty range is undefined. The
    // game loop asks only while there is no winner.
    return std::ranges::max(board.moves(), {}, worstLead);
}

TEST(HexagonGame, TheComputerCanBeBeatenAndABlackWinFacesBlack) {
    Driver game;
    for (const bool alone : {true, false}) {
        game.load("MenuScene");
        game.press(alone ? "1 player" : "2 players");
        game.wait(2.3f);
        const Board& board = game.the<HexagonContainerGenerator>().board;
        // The limit on game time ends the loop if a game stalls, and the wait for the result then
        // fails instead of the test hanging.
        while (!board.winner() && gameTime().sinceLoad < 600) {
            const bool black = board.toMove == Side::Black;
            if (black && alone) {
                game.wait(0.5f);
                continue;
            }
            // Alone, violet plays carefully in order to win. With two players violet takes
            // whatever move is listed first while black uses the computer's choice, so that black
            // wins.
            const Move move = black   ? *getNextMoveOfBlack(board, rng())
                              : alone ? carefulMove(board)
                                      : board.moves().front();
            for (const int cell : {move.from, move.to}) {
                game.tap(fmt::format("ctn[{},{}]", board.cells[cell].column, board.cells[cell].row));
                game.wait(0.12f);
            }
        }
        ASSERT_TRUE(game.waitForText("Play again"));
        EXPECT_TRUE(game.shows(alone ? "You win!" : "Player 2 wins!"));
        EXPECT_TRUE(game.shows(whyItEnded(board, alone))) << alone;
        // When black wins a game between two players the card is upside down, to face the player
        // on the other side. Against the computer it stays upright.
        EXPECT_EQ(game.the<ui::ResultPanel>().card().up().y > 0, alone);
        for (const ui::ScoreChip* badge : scene().findAll<ui::ScoreChip>())
            EXPECT_EQ(badge->turn, ui::ScoreChip::Turn::None) << alone << ": it is no one's turn";
        game.press("Menu");
        EXPECT_EQ(game.sceneName(), "MenuScene");
    }
    EXPECT_TRUE(game.errors().empty());
}

TEST(HexagonGame, LeavingJustAfterATouchDoesNotShutTheNextBoard) {
    Driver game;
    for (int visit = 1; visit <= 2; ++visit) {
        game.enter("LocalPlayerVsPlayerScene");
        game.wait(2.3f);
        game.tap("ctn[0,0]");
        // The count runs on over both visits, so the second board has to answer its own touch to
        // bring it to 2.
        EXPECT_EQ(game.timesPlayed("common/select"), visit);
    }
}

} // namespace
} // namespace thistlecap::hexagon
