/*
 * Takes the player to another scene by a fade, a loading bar or a change with an ad. Each way sets
 * the time scale to 1, so that a pause doesn't carry over. Whether a change is under way is pieced
 * together from the fader, the scene list, the loading bar and the canvas's own flag.
 */
#include "shell/scene_canvas.h"

#include "engine/platform/services.h"
#include "engine/scene/game_time.h"
#include "engine/store/store.h"
#include "shell/loading_bar.h"
#include "shell/services/ads.h"
#include "shell/services/analytics.h"

namespace thistlecap::shell {

void game_canvas::onCreate() {
    initialiseAds();
}

void game_canvas::onStart() {
    gameTime().scale = 1;
    matchAdAudioToSwitches();
    services().ads().loadInterstitial();
}

void game_canvas::redirect(const std::string& sceneName) {
    gameTime().scale = 1;
    if (scenes().load(sceneName))
        fade.FadeToLevel(sceneName);
}

void game_canvas::redirectLoading(const std::string& sceneName) {
    gameTime().scale = 1;
    if (LoadingTimer* loading = scene().find<LoadingTimer>())
        loading->LoadingBarOpen(sceneName);
}

void game_canvas::redirectreklamli(const std::string& sceneName) {
    if (const sahnaismiScript* label = sahnaismiScript::find()) {
        label->sendEvent();
        reported_ = true;
        // The delay lets the count and the ad attempt below go ahead of the change. The name is
        // copied because the caller's string may be gone by then, and the flag makes changing
        // return true in between.
        after(0, [this, sceneName] {
            reported_ = false;
            redirect(sceneName);
        });
    } else {
        fade.FadeToLevel(sceneName);
    }
    gameTime().scale = 1;
    store().add(gamesStartedKey, 1);
    matchAdAudioToSwitches();
    tryInterstitial();
}

bool game_canvas::changing() const {
    const LoadingTimer* loading = scene().find<LoadingTimer>();
    return reported_ || fade.fading() || scenes().changing() || (loading && loading->busy());
}

game_canvas& addSceneCanvas(Scene& scene, std::string analyticsLabel) {
    if (!analyticsLabel.empty())
        scene.add(sahnaismiScript::objectName).add<sahnaismiScript>(std::move(analyticsLabel));
    return scene.add("game_canvas").add<game_canvas>();
}

} // namespace thistlecap::shell
