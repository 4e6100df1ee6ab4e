/*
 * Builds the menu and the board scene and lists them for the shell. Picking a player count in the
 * menu stores it in shared state and fades to the board, whose builder hands it to GameScript. The
 * script then runs the match by itself, and gets the frame's result panel for the end.
 */
#include "board/common/dice_frame.h"
#include "board/ludo/board.h"
#include "board/ludo/controller.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/services.h"
#include "shell/game.h"
#include "ui/sound.h"

namespace thistlecap::ludo {
namespace {

constexpr const char* title = "Ludo";
constexpr const char* tile = "ludo/tile";
constexpr const char* menuScene = "LudoMenu";
constexpr const char* playScene = "Ludo";

/// What the menu hands over to the board.
struct Choice {
    // Also the count when the board is opened without a pick in the menu.
    int howManyPlayers = 2;
};

/// Lets a button click even while effects are off.
void alwaysClicks(Button& button) {
    button.clicked.add([] {
        if (!ui::effectsOn())
            playSound("common/click");
    });
}

void buildMenu(Scene& scene) {
    shell::GameMenu menu(
        scene, title, tile,
        "Roll a 6 to set out. Send rivals back, rest on stars and bring all four pieces home!");
    // Two players play red and green, from opposite corners.
    const auto colours = [](int players) {
        // A throwaway match gives the tints, so the menu shows the colours that will play: red,
        // blue and yellow for three.
        const Match match(players);
        std::vector<Tint> tints;
        for (const Colour colour : match.colours())
            tints.push_back(tintOf(colour));
        return tints;
    };
    menu.playerCounts(
        {2, 3, 4},
        [&fade = menu.canvas.fade](int players) {
            // Stored before the fade, since buildGame reads it.
            shared<Choice>().howManyPlayers = players;
            fade.FadeToLevel(playScene);
        },
        colours);
    alwaysClicks(menu.button(
        "Quit", [] { services().quit(); }, ui::plum));
}

void buildGame(Scene& scene) {
    const board::DiceFrame frame = board::addDiceFrame(scene, menuScene, Anchor::left, Anchor::right);
    for (Button* button :
         {&frame.exit, &frame.yes, &frame.no, frame.result.again.get(), frame.result.menu.get()})
        alwaysClicks(*button);
    // The board comes first, so that the tokens and the die are added after it and lie over it.
    addBoard(frame.hud);
    frame.hud.child("Controller").add<GameScript>(shared<Choice>().howManyPlayers, frame.result);
}

} // namespace

shell::Game game() {
    return {.name = title,
            .tile = tile,
            .players = "2–4 players",
            .scenes = {{menuScene, buildMenu}, {playScene, buildGame}},
            .routes = {{playScene, {"2 players"}}, {playScene, {"4 players"}}}};
}

} // namespace thistlecap::ludo
