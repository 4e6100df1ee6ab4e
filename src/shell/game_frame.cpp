/*
 * Supplies the menu and the play surroundings that games share: canvases, pause and result panels,
 * and the ways out. addPlayFrame fills in missing restart and leave actions, then wraps both so
 * that each exit first resumes the game. Games receive references to the parts they need.
 */
#include "shell/game_frame.h"

#include "engine/audio/listener.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "shell/pause_buttons.h"
#include "shell/sound/switches.h"

namespace thistlecap::shell {

GameMenu::GameMenu(Scene& scene, const std::string& title, Picture art, std::string howToPlay)
    : ui::GameMenu(scene, title, art, std::move(howToPlay)), canvas(addSceneCanvas(scene, title)) {
    backButton([&changes = canvas] {
        listener().volume = 1; // Some games mute everything, and no other has a button to undo that.
        changes.redirect(mainMenuScene);
    });
    addSoundSwitches(ui::pinned(root(), Anchor::topRight, {-144, -76}));
}

void GameMenu::oneToFourPlayers(std::string key, std::string playScene) {
    // The lambda outlives this call, so it copies the key and scene name. The count is stored
    // before the redirect, ready for the next scene to read.
    playerCounts({1, 2, 3, 4}, [&changes = canvas, key, playScene](int players) {
        store().set(key, players);
        changes.redirect(playScene);
    });
}

PlayFrame addPlayFrame(Scene& scene, PlayFrameOptions options) {
    gameTime().scale = 1; // Whatever came before may have ended frozen.
    ui::backdrop(scene);
    Object& hud = ui::canvas(scene, "HUD");
    // On a canvas of its own, so that no tap area of the game can cover the pause button.
    Object& controls = ui::canvas(scene, "Pause button", ui::order::controls + 1);
    auto& pauser = controls.add<PanelPause>();
    auto& restarter = controls.add<restartcontbutton>();

    if (!options.restart)
        options.restart = [&restarter] { restarter.sahnereset(); };
    if (!options.leave)
        options.leave = [menu = options.menuScene] { scenes().load(menu); };
    // Returns a click handler that resumes, runs the game's own hook if there is one, and then
    // goes. The hook and action are copied, because options ends with this function.
    const auto wayOut = [&](Action go) {
        return [&pauser, first = options.beforeLeaving, go] {
            pauser.ResumeGame();
            if (first)
                first();
            go();
        };
    };

    ui::ResultPanel& result = ui::resultPanel(scene);
    ui::PausePanel& pause = ui::pausePanel(scene);
    const auto closePanels = [&result, &pause] {
        result.close();
        pause.close();
    };
    // Both restart buttons close the panels as well, since a game may supply a restart that stays
    // in the same scene.
    for (const Ref<Button>& again : {pause.restart, result.again}) {
        again->clicked.add(closePanels);
        again->clicked.add(wayOut(options.restart));
    }
    for (const Ref<Button>& menu : {pause.menu, result.menu})
        menu->clicked.add(wayOut(options.leave));
    pause.resume->clicked.add([&pauser] { pauser.ResumeGame(); });
    addSoundSwitches(*pause.switches);

    Button& pauseButton = ui::cornerButton(controls, "pause", options.pauseCorner, [&pauser, &pause] {
        // If time already stands still, the panel opens without pausing a second time.
        if (gameTime().scale != 0)
            pauser.Pausegame();
        pause.open();
    });
    return {hud, pauseButton, pause, result};
}

} // namespace thistlecap::shell
