/*
 * Sets up the menu and the play scene, and describes both to the shell. The menu gets the store
 * key for the player count, which the referee reads when the play scene is built.
 */
#include "engine/store/store.h"
#include "party/falling-blocks/keys.h"
#include "party/falling-blocks/lane.h"
#include "shell/game_frame.h"

namespace thistlecap::falling_blocks {
namespace {

// The scene names link the menu, the play frame and the scene table in game(), so they must agree
// everywhere.
constexpr const char* title = "Falling Blocks";
constexpr const char* tile = "falling-blocks/tile";
constexpr const char* menuScene = "FallingBlocksMenu";
constexpr const char* playScene = "FallingBlocks";

void buildMenu(Scene& scene) {
    shell::GameMenu menu(scene, title, tile,
                         "Tap the blocks away and bring your ball down first. Don't let it roll off!");
    menu.oneToFourPlayers(playersKey, playScene);
}

void buildGame(Scene& scene) {
    const shell::PlayFrame frame = shell::addPlayFrame(scene, {.menuScene = menuScene});
    shell::addCountdown(scene);
    Object& top = ui::pinned(frame.hud, Anchor::top, {0, -66});
    // The referee comes before the lanes: they take a reference to it, and its clamped count sets
    // how many there are.
    auto& referee = scene.add("Referee").add<RandomFallTetragon>(party::addClock(top, party::timerControl10),
                                                                 frame.result);
    // The referee hides the clock when several play, so this text can take its place.
    if (referee.PlayerCount > 1)
        ui::label(top, "First to the bottom wins", {0, 0}, {.size = 52, .color = ui::mist});
    for (int player = 1; player <= referee.PlayerCount; ++player)
        buildLane(scene, frame.hud, referee, player);
}

} // namespace

shell::Game game() {
    return {.name = title,
            .tile = tile,
            .players = "1–4 players",
            .scenes = {{menuScene, buildMenu}, {playScene, buildGame}},
            .routes = {{playScene, {"1 player"}}, {playScene, {"4 players"}}}};
}

} // namespace thistlecap::falling_blocks
