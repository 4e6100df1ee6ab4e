/*
 * Builds the two scenes of the game, menu and board, and lists them for the shell. The menu stores
 * one choice, computer or second player, in shared state; Play loads the board scene, whose
 * builder reads the choice back. Restart goes through the same play call, so the choice stays as
 * it was.
 */
#include "board/common/music.h"
#include "board/connect-four/controller.h"
#include "board/connect-four/menu.h"
#include "engine/render/camera.h"
#include "shell/countdown.h"
#include "shell/game.h"
#include "shell/game_frame.h"
#include "ui/choices.h"
#include "ui/screen.h"

namespace thistlecap::connect_four {
namespace {

constexpr const char* title = "Connect Four";
constexpr const char* tile = "connect-four/tile";
constexpr const char* menuScene = "connectfourmenu";

/// The rack has one size, so its sliders are for show and cannot be moved.
void addSizeSlider(Object& row, const std::string& name, float x, int size) {
    ui::label(row, name + ": " + std::to_string(size), {x, 28}, {.size = 40, .color = ui::mist});
    Slider& slider = ui::slider(row, name, {0, 0}, 460, ui::stone);
    slider.object().at(x, -28).scaled(0.6f);
    slider.set(1);
    slider.interactable = false;
}

void buildMenu(Scene& scene) {
    shell::GameMenu menu(scene, title, tile,
                         "Tap a column to drop a piece. Four in a row wins: across, up or aslant.");
    menu.root().add<board::ThemeMusic>();
    auto& starter = menu.root().add<connecfourmenu>(menu.canvas.fade);
    // The choice outlives the menu scene, so it is set back to two players, to agree with the
    // option at index 1 below.
    starter.player_bt(false);
    menu.options("Who plays?", {"1 player", "2 players"}, 1,
                 [&starter](int choice) { starter.player_bt(choice == 0); });
    Object& sizes = menu.row(130);
    addSizeSlider(sizes, "Columns", -205, numColumns);
    addSizeSlider(sizes, "Rows", 205, numRows);
    menu.button(
        "Play", [&starter] { starter.play(); }, ui::green, "icons/play");
}

void buildGame(Scene& scene) {
    constexpr float cardX = 735;
    constexpr float headroom = 0.3f; // For the waiting piece.
    const bool ai = shared<Choice>().ai;
    auto& starter = scene.add("Restart").add<connecfourmenu>(shell::addSceneCanvas(scene).fade);
    const shell::PlayFrame frame =
        shell::addPlayFrame(scene, {.menuScene = menuScene, .restart = [&starter] { starter.play(); }});
    shell::addCountdown(scene);
    scene.add("Music").add<board::TableMusic>("common/music-calm");

    // Five units up and down from y -3.2 show -8.2 to 1.8, enough for a waiting piece, whose top
    // is at 1.2 + 0.47 = 1.67, and for the feet of the rack.
    Object& camera = ui::flatCamera(scene, (numRows + 2) / 2.f).object();
    camera.setPosition(Vec2((numColumns - 1) / 2.f, headroom - (numRows - 1) / 2.f));
    auto& grid = scene.add("Field").add<Grid>();
    auto& blue = frame.hud.child("blue").at(-cardX, 0).add<SideCard>(Piece::Blue, ai ? "You" : "Player 1",
                                                                     "Tap a column");
    auto& red = frame.hud.child("red").at(cardX, 0).add<SideCard>(Piece::Red, ai ? "Computer" : "Player 2",
                                                                  ai ? "" : "Tap a column");
    // Comes last, as it takes references to the grid, both cards and the result panel.
    scene.add("GameController").add<GameController>(ai, grid, blue, red, frame.result);
}

} // namespace

// The routes name buttons of the menu, so a new label there must be copied here. The second leaves
// out the choice of players and so plays with two.
shell::Game game() {
    return {.name = title,
            .tile = tile,
            .players = "1–2 players",
            .scenes = {{menuScene, buildMenu}, {playScene, buildGame}},
            .routes = {{playScene, {"1 player", "Play"}}, {playScene, {"Play"}}}};
}

} // namespace thistlecap::connect_four
