/*
 * Describes the game to the shell and builds its two scenes. The menu leads to the match by the
 * play scene's name, and the match's frame is given the menu's, so the same constants serve the
 * builders and the table in game(). buildMatch creates the pieces and hands references to them to
 * the referee, which runs everything from its start on.
 */
#include "shell/countdown.h"
#include "shell/game.h"
#include "target/common/menu.h"
#include "target/penalty/referee.h"
#include "ui/effects.h"

namespace thistlecap::penalty {
namespace {

constexpr const char* title = "Penalty Shoot-out";
constexpr const char* tile = "penalty/tile";
constexpr const char* menuScene = "PenaltyMenu";
constexpr const char* playScene = "Penalty-kxPenalti";

void buildMenu(Scene& scene) {
    shell::GameMenu menu(scene, title, tile,
                         "Five kicks each: pull your disc back and let go. Drag the keeper to save!");
    target::game2Menu(menu, playScene);
}

void buildMatch(Scene& scene) {
    const shell::PlayFrame frame =
        shell::addPlayFrame(scene, {.menuScene = menuScene, .pauseCorner = Anchor::top});
    // A piece pressed during the countdown is held, and shot if it is let go after "Go!".
    shell::addCountdown(scene).letTouchesThrough();

    const int players = target::game2Players();
    ui::seatPlayers(scene, ui::seatFacings(players));
    std::vector<Kicker> kickers;
    // Added in order from 1, because the referee finds player n at index n - 1.
    for (int player = 1; player <= players; ++player)
        kickers.push_back(addKicker(scene, player));

    // Copying the kickers is fine: a Kicker holds references, so the copies mean the same discs.
    // The confetti starts hidden, until the referee celebrates a goal.
    scene.add("Referee").add<kacpuanaltipenalti>(
        kacpuanaltipenalti::Setup{.board = {frame.hud, players, kicksEach},
                                  .kickers = kickers,
                                  .ball = addBall(scene),
                                  .keeper = addKeeper(scene),
                                  .pitch = addPitch(scene),
                                  .confeti = ui::confetti(frame.hud).object().hide(),
                                  .result = frame.result});
}

} // namespace

shell::Game game() {
    return {.name = title,
            .tile = tile,
            .players = "1–4 players",
            .scenes = {{menuScene, buildMenu}, {playScene, buildMatch}},
            .routes = {{playScene, {"1 player"}}, {playScene, {"4 players"}}}};
}

} // namespace thistlecap::penalty
