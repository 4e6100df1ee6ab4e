/*
 * Builds the menu and the game scene, and describes both for the catalogue. The menu writes the
 * choices into the shared GameInfo, and buildGame copies them when its scene is built, so a
 * restart keeps the same settings. The game scene joins the board view, the score chips, the turn
 * plate and the shared play frame by handing them to the manager.
 */
#include "engine/scene/scenes.h"
#include "engine/platform/services.h"
#include "puzzle/tictactoe/controls.h"
#include "puzzle/tictactoe/manager.h"
#include "shell/game_frame.h"
#include "ui/paint.h"

namespace thistlecap::tictactoe {
namespace {

constexpr const char* title = "Tic Tac Toe";
constexpr const char* tile = "tictactoe/tile";
constexpr const char* MenuScene = "Demo";
constexpr const char* GameScene = "Game";

// The index follows the order of the "Board" options: 0, 1 and 2 give sizes 3, 5 and 10. Only on
// size 3 does the first line end the game.
void chooseMode(int index) {
    GameInfo& info = shared<GameInfo>();
    info.size = std::array{3, 5, 10}[index];
    info.WinOnFirstMatch = info.size == 3;
}

void buildMenu(Scene& scene) {
    shell::GameMenu menu(scene, title, tile,
                         "Make three in a row. On the big boards, every line scores a point.");
    // Matches the option preselected below, since GameInfo may still hold the size of an earlier
    // game. The number of players is kept instead.
    chooseMode(0);
    menu.options("Board", {"3×3", "5×5", "10×10"}, 0, chooseMode);
    menu.options("Players", {"1 player", "2 players"}, shared<GameInfo>().AI ? 0 : 1,
                 [](int index) { shared<GameInfo>().AI = index == 0; });
    menu.row(0);
    menu.button(
        "Play", [&fade = menu.canvas.fade] { fade.FadeToLevel(GameScene); }, ui::green, "icons/play");
    menu.root().add<InputHandler>([] { services().quit(); });
}

/// A side's mark, name and score, beside the board.
ui::ScoreChip& addSide(Object& hud, char mark, std::string caption) {
    Object& side = hud.child("side").at(mark == 'X' ? -735 : 735, 0);
    ui::picture(side, pictureOf(mark), {0, 190}, 220);
    ui::label(side, std::move(caption), {0, 10},
              {.size = 44, .color = ui::cream.top, .width = 290, .wrap = true});
    ui::ScoreChip& chip = ui::scoreChip(side, tintOf(mark), {0, -140});
    chip.object().scaled(1.4f);
    return chip;
}

// The mark must stay a direct child of the plate: the manager hides the mark's parent when the
// game ends.
Sprite& addTurnMark(Object& hud, bool shown) {
    Object& plate = ui::pinned(hud, Anchor::topRight, {-150, -76}, "round_info").setShown(shown);
    constexpr Vec2 markPlace{60, 0};
    plate.add<Drawing>([markPlace](Painter& painter) {
        ui::paintSlab(painter, {.size = {240, 92}}, 30, ui::cream, 8);
        ui::paintWell(painter, {markPlace, Vec2(72)}, 16, ui::night); // As a cell of the board holds it.
    });
    ui::label(plate, "Turn", {-40, 0}, ui::cardText);
    return ui::picture(plate, pictureOf('X'), markPlace, 56);
}

void buildGame(Scene& scene) {
    const GameInfo info = shared<GameInfo>();
    // Created before the frame, whose restart and leave actions hold a reference to it.
    shell::LevelChanger& fade = shell::addFader(scene);
    const shell::PlayFrame frame =
        shell::addPlayFrame(scene, {.restart = [&fade] { fade.FadeToLevel(GameScene); },
                                    .leave = [&fade] { fade.FadeToLevel(MenuScene); }});

    Object& manager = scene.add("GameManager");
    // The manager's constructor shows the first turn, so all its parts are built within this call.
    // The braces evaluate in order: the board, X's side, O's side, then the turn mark.
    manager.add<GameManagers1>(
        info,
        GameManagers1::Parts{.view = frame.hud.child("board").at(0, 8).add<BoardView>(info.size),
                             .chips = {addSide(frame.hud, 'X', info.AI ? "YOUR SCORE" : "(X) PLAYER 1 SCORE"),
                                       addSide(frame.hud, 'O', info.AI ? "CPU SCORE" : "(O) PLAYER 2 SCORE")},
                             .round_mark = addTurnMark(frame.hud, !info.AI),
                             .result = frame.result});
    // The back key loads the menu directly, without the fade that the leave button uses.
    manager.add<InputHandler>([] {
        services().resetCursor(); // The mouse may be in mid-drag.
        scenes().load(MenuScene);
    });
    manager.add<mouse_dragging>();
}

} // namespace

shell::Game game() {
    // The menu comes first because entryScene() takes the first scene. The route's taps start from
    // there, and their captions must match the menu's.
    return {.name = title,
            .tile = tile,
            .players = "1–2 players",
            .scenes = {{MenuScene, buildMenu}, {GameScene, buildGame}},
            .routes = {{GameScene, {"10×10", "1 player", "Play"}}}};
}

} // namespace thistlecap::tictactoe
