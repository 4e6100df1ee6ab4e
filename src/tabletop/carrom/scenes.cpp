/*
 * Describes the game to the shell as a menu scene and a playing scene. The menu writes the queen
 * choice into shared settings; the playing scene reads it once and gives that value to both the
 * board and the GameManager. The frame and the board come before the seats and the manager, which
 * need them.
 */
#include "engine/core/random.h"
#include "engine/scene/game_time.h"
#include "shell/game_frame.h"
#include "tabletop/carrom/art.h"
#include "tabletop/carrom/game_manager.h"
#include "tabletop/carrom/layout.h"
#include "ui/choices.h"

namespace thistlecap::carrom {
namespace {

constexpr const char* title = "Carrom";
constexpr const char* tile = "carrom/tile";
constexpr const char* menuScene = "Menu";
constexpr const char* gameScene = "OfflinePP";

/// What the start screen chooses. It lasts as long as the application, and is never stored.
struct GameSettings {
    bool QueenGame = false;
};

void buildMenu(Scene& scene) {
    shell::GameMenu menu(scene, title, tile,
                         "Slide the striker, pull it back and let go. Pocket all your pieces!");
    Object& row = menu.row(150);
    ui::picture(row, pictureOf(Kind::Queen, false), {-325, 0}, 160);
    ui::label(row, "Play with the queen", {0, 0}, {.size = 56, .color = ui::cream.top});
    // Starts from the stored choice, so a return to the menu shows what was last picked.
    ui::checkBox(row, "queen", {335, 0}, shared<GameSettings>().QueenGame).changed.add([](bool on) {
        shared<GameSettings>().QueenGame = on;
    });
    menu.playerCounts({2}, [&canvas = menu.canvas](int) { canvas.redirect(gameScene); });
}

void buildGame(Scene& scene) {
    // Play begins at normal speed, whatever scale was set before.
    gameTime().scale = 1;
    const shell::PlayFrame frame = shell::addPlayFrame(scene, {.menuScene = menuScene});
    const bool withQueen = shared<GameSettings>().QueenGame;
    const Board board = buildBoard(scene, withQueen);

    std::array<Ref<Seat>, 2> seats;
    for (const int player : {1, 2}) {
        // The players may draw the same look; the tint still tells them apart.
        const Picture look = strikerPicture(player, rng().below(strikerLooks));
        // Player 1's seat is at x = -800 and player 2's at 800, the sides that sideOf gives them.
        Object& place = frame.hud.child("seat " + std::to_string(player)).at(sideOf(player) * 800, 0);
        seats[player - 1] = place.add<Seat>(player, look, board.striker, frame.hud);
    }
    scene.add("GameManager").add<GameManager>(board, seats, frame.result, withQueen);
}

} // namespace

shell::Game game() {
    return {.name = title,
            .tile = tile,
            .players = "2 players",
            .scenes = {{menuScene, buildMenu}, {gameScene, buildGame}},
            .routes = {{gameScene, {"2 players"}}, {gameScene, {"queen", "2 players"}}}};
}

} // namespace thistlecap::carrom
