/*
 * Pairs each scene's name with its builder; the menu's builder holds a copy of the games, so the
 * caller's list may go.
 */
#include "shell/scenes.h"

#include "shell/game_frame.h"
#include "shell/menu/main_menu.h"
#include "shell/startup/consent.h"
#include "shell/startup/loading.h"

namespace thistlecap::shell {

std::vector<SceneEntry> scenes(const std::vector<Game>& games) {
    return {{consentScene, buildConsent},
            {loadingScene, buildLoading},
            {mainMenuScene, [games](Scene& scene) { buildMainMenu(scene, games); }}};
}

} // namespace thistlecap::shell
