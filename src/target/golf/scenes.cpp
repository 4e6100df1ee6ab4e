/*
 * Registers the game and builds its three scenes: a menu, a match for several players and a solo
 * game. The menu stores the choices and redirects; the builders read them back from the store, as
 * nothing else passes between scenes. Each builder sets up frame, board, table and golfers before
 * the referee, which holds on to them.
 */
#include "engine/store/store.h"
#include "shell/arrow_choice.h"
#include "shell/game.h"
#include "shell/game_frame.h"
#include "target/common/table.h"
#include "target/golf/keys.h"
#include "target/golf/match.h"
#include "target/golf/roulette.h"
#include "target/golf/solo.h"

namespace thistlecap::golf {
namespace {

constexpr const char* title = "Mini Golf";
constexpr const char* tile = "golf/tile";
constexpr const char* menuScene = "MiniGolfMenu";
constexpr const char* matchScene = "HedefGame3";
constexpr const char* soloScene = "HedefGame3p1";

/// The stored number of courses, or five if it is none that the menu offers.
int chosenCourses() {
    const int courses = store().getInt(coursesKey);
    return courses == 3 || courses == 7 ? courses : 5;
}

void GAME3mENU(Scene& scene) {
    shell::GameMenu menu(scene, title, tile,
                         "Pull back and let go. Be first into the hole, in three shots at most!");
    // The values offered here must match those that chosenCourses accepts, or a choice would turn
    // into five.
    shell::addArrowChoice(menu, "Holes to play", coursesKey, {5, 7, 3});
    menu.playerCounts({1, 2, 3, 4}, [&canvas = menu.canvas](int players) {
        // Stored before the redirect, because buildMatch reads it as it builds the scene.
        store().set(playersKey, players);
        canvas.redirect(players == 1 ? soloScene : matchScene);
    });
}

void buildMatch(Scene& scene) {
    // Leaving drops the stored match, so that the next one does not resume it. The solo scene
    // needs no such step, as it keeps no scores in the store.
    const shell::PlayFrame frame = shell::addPlayFrame(
        scene,
        {.menuScene = menuScene, .pauseCorner = Anchor::top, .beforeLeaving = kacpuanaltiGame3::ResetGame});
    const int stored = store().getInt(playersKey);
    // Any other stored number counts as two; a 1 left by a solo game does so too.
    const target::Scoreboard board(frame.hud, stored == 3 || stored == 4 ? stored : 2, shotsEach);
    ui::seatPlayers(scene, ui::seatFacings(board.players()));
    Green& green = target::addTable(scene).add<Green>();
    std::vector<Golfer> golfers;
    // Added in the order of the players, since the referee finds a ball at the player's number
    // less one.
    for (int player = 1; player <= board.players(); ++player)
        golfers.push_back(addGolfer(scene, player, board, green));

    auto& referee = scene.add("Referee").add<kacpuanaltiGame3>(
        kacpuanaltiGame3::Setup{board, golfers, green, frame.result, chosenCourses()});
    // No ball is armed by the referee until the roulette has chosen, so this link is what starts
    // play.
    addRoulette(scene, board.players()).chosen.add([&referee](int player) { referee.teeOff(player); });
}

void buildSolo(Scene& scene) {
    const shell::PlayFrame frame =
        shell::addPlayFrame(scene, {.menuScene = menuScene, .pauseCorner = Anchor::top});
    const target::Scoreboard board(frame.hud, 1, shotsEach);
    Green& green = target::addTable(scene).add<Green>();
    scene.add("Referee").add<MiniGolfRandomp1>(MiniGolfRandomp1::Setup{
        board, addGolfer(scene, 1, board, green), green, frame.result, chosenCourses()});
}

} // namespace

shell::Game game() {
    return {.name = title,
            .tile = tile,
            .players = "1–4 players",
            .scenes = {{menuScene, GAME3mENU}, {matchScene, buildMatch}, {soloScene, buildSolo}},
            .routes = {{soloScene, {"1 player"}}, {matchScene, {"4 players"}}}};
}

} // namespace thistlecap::golf
