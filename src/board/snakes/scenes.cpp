/*
 * Builds the menu and board scenes and describes the game to the shell. The two scenes share only
 * the player count: the menu's script stores it, and the board's builder reads it to decide how
 * many tokens to make and whether the computer plays. The board, display and tokens are made
 * first, then handed to the controller.
 */
#include "board/common/dice_frame.h"
#include "board/common/music.h"
#include "board/snakes/board.h"
#include "board/snakes/controller.h"
#include "board/snakes/menu.h"
#include "engine/audio/listener.h"
#include "shell/game.h"
#include "ui/choices.h"
#include "ui/screen.h"

namespace thistlecap::snakes {
namespace {

constexpr const char* title = "Snake and Ladders";
constexpr const char* tile = "snakes/tile";
constexpr const char* menuScene = "Main Menu";

void buildMenu(Scene& scene) {
    shell::GameMenu menu(scene, title, tile,
                         "Roll the die. Climb the ladders, dodge the snakes and land exactly on 100!");
    // The button callbacks below capture this script by reference, so it must live as long as they
    // can be clicked.
    auto& script = menu.root().add<MainMenuScript>(menu.canvas.fade);
    const auto colours = [](int players) {
        std::vector<Tint> tints;
        for (int colour = 0; colour < players; ++colour)
            tints.push_back(tintOf(colour));
        return tints;
    };
    menu.playerCounts(
        {1, 2, 3, 4}, [&script](int players) { script.play(players); }, colours);

    Object& row = menu.row(116);
    const ui::ButtonStyle style{.size = {382, 116}, .tint = ui::plum};
    // The toggle's first state comes from the current volume, so a menu built while the sound is
    // off already shows it as muted.
    ui::toggleButton(row, "Mute", {-209, 0}, listener().volume == 0, style).clicked.add([&script] {
        script.Sound_UI();
    });
    ui::button(
        row, "Quit", {209, 0}, [&script] { script.QuitMethod(); }, style);
}

void buildGame(Scene& scene) {
    const int players = shared<Choice>().howManyPlayers;
    const bool againstComputer = players == 1;
    // A lone player still needs an opponent, so 1 gives two tokens; 2 to 4 give one token per
    // player.
    const int colours = std::max(players, 2);
    const board::DiceFrame frame = board::addDiceFrame(scene, menuScene, Anchor::topLeft, Anchor::topLeft);
    scene.add("Music").add<board::TableMusic>("common/music-lively");

    addBoard(frame.hud);
    auto& display = frame.hud.child("turn display").add<TurnDisplay>(colours, againstComputer);
    std::vector<Ref<Token>> tokens;
    // Added in colour order, so a token's index in the list equals its Colour value.
    for (int colour = 0; colour < colours; ++colour)
        tokens.emplace_back(frame.hud.child(nameOf(colour)).add<Token>(static_cast<Colour>(colour)));
    scene.add("Controller").add<SnakeLadderScript>(tokens, againstComputer, display, frame.result);
}

} // namespace

shell::Game game() {
    return {.name = title,
            .tile = tile,
            .players = "1–4 players",
            .scenes = {{menuScene, buildMenu}, {playScene, buildGame}},
            .routes = {{playScene, {"1 player"}}, {playScene, {"4 players"}}}};
}

} // namespace thistlecap::snakes
