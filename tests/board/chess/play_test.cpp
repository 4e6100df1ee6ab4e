/*
 * Plays chess through the running app, from the menu to the result. play() drags pieces one move
 * at a time, while paste() brings in a whole game from the clipboard. The tests let time pass for
 * animations, the computer's answer or a delayed message, then compare the board, the pieces in
 * the view, the labels and the sounds. TearDown() also fails a test that left an error behind.
 */
#include "board/chess/chess_board.h"
#include "driver/driver.h"
#include "engine/platform/services.h"
#include "engine/render/label.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/slider.h"
#include "positions.h"

#include <gtest/gtest.h>

namespace thistlecap::chess {
namespace {

class ChessPlay : public testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(app.errors().empty()); }

    void begin(std::string_view look, std::string_view players) {
        app.load("ChessMain");
        app.press(look);
        app.press(players);
        ASSERT_TRUE(app.waitForScene("cgBoard"));
        app.wait(0.3f);
    }

    cgChessBoardScript& game() { return app.the<cgChessBoardScript>(); }
    std::size_t movesMade() { return game().board().moves().size(); }

    /// Drags from a point near the side of a square, where no taller piece can be in the way.
    void drag(std::string_view move) {
        // "e2e4" splits into the square to take hold of and the name of the square to drop on.
        const auto square = game().board().IndexFromCellName(move.substr(0, 2));
        const cgChessPieceScript* piece = game().view().pieceOn(*square);
        // A failure here ends this helper, not the test that called it.
        ASSERT_NE(piece, nullptr) << move;
        app.drag(Target::world(piece->object().toWorld({0.3f, 0, 0})), move.substr(2));
    }

    void play(std::initializer_list<std::string_view> moves) {
        for (std::string_view move : moves) {
            drag(move);
            app.wait(0.7f);
        }
    }

    void paste(const std::string& text) {
        services().setClipboard(text);
        app.press("Paste");
    }

    void expectViewMatchesBoard() {
        const Placements& squares = game().board().squares();
        for (Square square = 0; square < squares.size(); ++square) {
            const cgChessPieceScript* piece = game().view().pieceOn(square);
            // An empty square must have no piece in the view either, so a captured piece left
            // behind fails here.
            ASSERT_EQ(piece ? piece->type() : noPiece, squares[square]) << game().board().squareName(square);
            if (piece) {
                EXPECT_LT(distance(Vec2(piece->object().localPosition), game().view().placeOf(square)),
                          0.01f);
            }
        }
    }

    // Declared before app and so destroyed after it, since the handler added to scenes().loaded
    // writes here through this.
    int loads = 0;
    Driver app;
};

TEST_F(ChessPlay, TwoPeoplePlayToMateRestartOnceAndLeave) {
    begin("2D", "2 players");
    play({"f2f3", "e7e5", "g2g4", "d8h4"});
    EXPECT_EQ(app.timesPlayed("common/win"), 1);
    app.wait(2);
    // The sound comes with the mate, but the words must hold back at least 2 seconds more and then
    // appear within another one.
    EXPECT_FALSE(app.shows("Black wins!"));
    ASSERT_TRUE(app.waitForText("Black wins!", 1));

    scenes().loaded.add([this] { ++loads; });
    app.press("Play again");
    app.wait(2);
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(game().displayAs3d);
    play({"e2e4", "e7e5"});
    EXPECT_EQ(movesMade(), 2u);

    app.press("pause");
    app.press("Menu");
    ASSERT_TRUE(app.waitForScene("ChessMain"));
    app.press("1 player");
    ASSERT_TRUE(app.waitForScene("cgBoard"));
    // No look was pressed this time, so the 2D of the earlier game has not carried over.
    EXPECT_TRUE(game().displayAs3d);
    EXPECT_EQ(game().Mode, BoardMode::PlayerVsEngine);
}

TEST_F(ChessPlay, MateIsToldOverTheBoardToEachPlayer) {
    for (const auto& [players, turns] :
         {std::pair{"1 player", std::vector{0.f}}, {"2 players", {0.f, 180.f}}}) {
        SCOPED_TRACE(players);
        begin("2D", players);
        paste("1. f3 e5 2. g4 Qh4");
        ASSERT_EQ(game().standing(), Standing::Checkmate);
        // Holds one angle for each banner: atan2 of the up vector gives 0 when upright and 180 or
        // -180 when upside down, which abs() makes one value.
        std::vector<float> shown;
        for (const Label* label : scene().findAll<Label>()) {
            const Object& banner = *label->object().parent();
            if (label->text != "Checkmate!" || banner.name != "banner")
                continue;
            // Upright, or upside down for the far seat; and centred over the board, off the stage's centre.
            shown.push_back(std::abs(std::round(degrees(std::atan2(banner.up().x, banner.up().y)))));
            EXPECT_NEAR(banner.localPosition.x, Table::stageCentre.x, 1);
        }
        std::ranges::sort(shown);
        EXPECT_EQ(shown, turns);
    }
}

TEST_F(ChessPlay, SpecialMovesWorkByTouchOnAFlippedSolidBoard) {
    begin("3D", "2 players");
    app.press("Flip");
    app.wait(1);
    play({"e2e4", "g8f6", "e4e5", "d7d5", "e5d6", "b8d7", "d6c7", "e7e6", "c7d8", "e8d8", "g1f3", "f8e7",
          "f1e2", "a7a6"});
    // These three drags are refused. Castling by touch means dropping the king on its rook, as
    // e1h1 does below; a pawn cannot go from a2 to a5; and a6 is Black's while White is to move.
    play({"e1g1", "a2a5", "a6a5"});
    EXPECT_EQ(movesMade(), 14u);
    play({"e1h1"});
    expectViewMatchesBoard();
    app.press("Copy");
    EXPECT_EQ(services().clipboard(),
              "1. e4 Nf6 2. e5 d5 3. exd6 Nbd7 4. dxc7 e6 5. cxd8=Q Kxd8 6. Nf3 Be7 7. Be2 a6 8. O-O ");
}

TEST_F(ChessPlay, TheComputerBeatsAPoorPlayerAndLosesToAGoodOne) {
    const auto playOut = [this](const std::function<cgSimpleMove(const cgBoard&)>& choose) {
        for (int turn = 0; turn < 150 && game().playerCanMove(); ++turn) {
            const cgBoard& board = game().board();
            const cgSimpleMove move = choose(board);
            // Uses dropSquare() rather than the move's to, because a castling king has to be
            // dropped on its rook.
            drag(board.squareName(move.from) + board.squareName(move.dropSquare()));
            // Leaves the computer time to answer; until it has, playerCanMove() would be false and
            // end the loop.
            app.wait(1.2f);
        }
    };
    begin("2D", "1 player");
    Random whim(3);
    playOut(
        [&whim](const cgBoard& board) { return cgSimpleMove(whim.pick(board.findStrictLegalMoves(true))); });
    ASSERT_TRUE(app.waitForText("You lose")) << game().board().boardToString();
    EXPECT_EQ(app.timesPlayed("common/lose"), 1);

    app.press("Play again");
    app.wait(1);
    // White has given up its queen, but Bxf7 Ke7 Nd5 is mate, so the engine choosing the human's
    // moves has a quick win at hand.
    paste("1. e4 e5 2. Nf3 d6 3. Bc4 Bg4 4. Nc3 g6 5. Nxe5 Bxd1");
    playOut([](const cgBoard& board) { return cgEngine(board, true, {}).makeMove().front(); });
    EXPECT_TRUE(app.waitForText("You win!"));
}

TEST_F(ChessPlay, UndoPasteAndHintsNeverLeaveTheComputerUnasked) {
    begin("3D", "1 player");
    app.press("Hint");
    drag("e2e4");
    // There is no wait between the two drags, so this one falls in the computer's turn.
    drag("d2d4");
    app.wait(1);
    EXPECT_EQ(movesMade(), 2u) << "a drag on the computer's turn is no move";
    app.press("Undo");
    // One press takes back the computer's answer together with the player's move.
    EXPECT_EQ(movesMade(), 0u);

    drag("e2e4");
    app.press("Undo");
    app.wait(1);
    EXPECT_EQ(movesMade(), 0u) << "the answer to a move that was taken back is dropped";

    game().computer().useMultiThreading = false;
    // Ke6 cannot be played, so reading stops after d4 d5 c4. That makes three moves and leaves the
    // computer to answer.
    paste("1. d4 d5 2. c4 Ke6 3. Nc3");
    EXPECT_EQ(movesMade(), 3u);
    app.wait(2);
    EXPECT_EQ(movesMade(), 4u);
    expectViewMatchesBoard();
}

TEST_F(ChessPlay, ControlVPastesWithoutCastlingAndADrawEndsPlay) {
    begin("2D", "2 players");
    services().setClipboard("1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 ");
    app.keyDown("Left Ctrl");
    app.keyDown("V");
    app.frames(3);
    // Ctrl is let go while V is still down, which must not count as V alone, the key that castles.
    // The pasted text has three moves for each side, hence 6.
    app.keyUp("Left Ctrl");
    app.frames(3);
    app.keyUp("V");
    app.frames();
    EXPECT_EQ(movesMade(), 6u);
    app.key("V");
    EXPECT_TRUE(game().board().hasCastled(true));

    // Leaves White one move, Qe6, from stalemating Black, so the draw comes from a drag rather
    // than from the paste.
    paste("e3 a5 Qh5 Ra6 Qxa5 h5 Qxc7 Rah6 h4 f6 Qxd7 Kf7 Qxb7 Qd3 Qxb8 Qh7 Qxc8 Kg6");
    play({"c8e6"});
    EXPECT_FALSE(game().playerCanMove());
    EXPECT_TRUE(app.waitForText("It's a draw!"));

    app.press("Play again");
    app.wait(2);
    // The opening position stands at the start, after Ng8, and for the third time after the
    // dragged f6g8.
    paste("Nf3 Nf6 Ng1 Ng8 Nf3 Nf6 Ng1");
    play({"f6g8"});
    EXPECT_FALSE(game().playerCanMove());
    EXPECT_TRUE(app.waitForText("The same position came three times"));
}

TEST_F(ChessPlay, ACustomGameHasItsOwnSidesBoardAndLevel) {
    begin("3D", "1 player");
    app.press("pause");
    app.wait(0.5f);
    app.press("Custom game");
    app.wait(0.5f);
    // Each press switches a side between human and engine. White goes to the engine and then Black
    // to the human, so one move has been made by the time the player may move.
    app.press("Human as White");
    EXPECT_TRUE(app.shows("Engine vs Engine"));
    app.press("Human as Black");
    app.the<Slider>().set(4);
    app.press("board type");
    app.press("Tiny 6x6");
    app.press("Play");
    ASSERT_TRUE(app.waitUntil([this] { return game().playerCanMove(); }));
    EXPECT_EQ(movesMade(), 1u);
    EXPECT_EQ(game().board().boardWidth(), 6);
    EXPECT_EQ(game().computer().depths.strong, 5);
}

} // namespace
} // namespace thistlecap::chess
