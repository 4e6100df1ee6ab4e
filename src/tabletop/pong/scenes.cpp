/*
 * Sets up the menu and the two point scenes of the game, and lists them for the shell. The menu
 * stores the player count, clears the score and redirects to a point scene, against the computer
 * for one player. Since a point scene is built afresh each time, the score has to travel through
 * the store and not through objects in the scene.
 */
#include "engine/store/store.h"
#include "shell/game_frame.h"
#include "tabletop/common/points_to_win.h"
#include "tabletop/pong/court.h"
#include "tabletop/pong/keys.h"

namespace thistlecap::pong {
namespace {

constexpr const char* title = "Pong";
constexpr const char* tile = "pong/tile";
constexpr const char* menuScene = "PongMenu";
constexpr const char* soloScene = "PongSolo";
constexpr const char* duelScene = "PongDuel";

void buildMenu(Scene& scene) {
    shell::GameMenu menu(scene, title, tile, "Hold the arrows to move your paddle. Don't let the ball past!");
    tabletop::addPointsToWin(menu);
    menu.playerCounts({1, 2}, [&canvas = menu.canvas](int players) {
        store().set(playersKey, players);
        // This must come before the redirect: the next scene's Score takes its starting points
        // from the store, so a game left halfway would otherwise carry on.
        ResetScorePong();
        canvas.redirect(players == 1 ? soloScene : duelScene);
    });
}

// This is loaded anew for every point, so nothing in it may fade in or count down.
void buildPoint(Scene& scene, bool againstCpu) {
    // Leaving through the frame gets the same reset as the menu's start, so the store keeps no
    // half-played score.
    const shell::PlayFrame frame =
        shell::addPlayFrame(scene, {.menuScene = menuScene, .beforeLeaving = ResetScorePong});
    buildCourt(scene, frame.hud, frame.result, againstCpu);
}

} // namespace

shell::Game game() {
    return {.name = title,
            .tile = tile,
            .players = "1–2 players",
            .scenes = {{menuScene, buildMenu},
                       {soloScene, [](Scene& scene) { buildPoint(scene, true); }},
                       {duelScene, [](Scene& scene) { buildPoint(scene, false); }}},
            .routes = {{soloScene, {"1 player"}}, {duelScene, {"2 players"}}}};
}

} // namespace thistlecap::pong
