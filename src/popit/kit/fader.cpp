/*
 * Changes scenes behind a veil, in a chain of callbacks: LoadLevel plays "logout", its end starts
 * load(), and the loaded scene is uncovered by "login", whose end hides the veil. The object is
 * kept across scenes, so the chain outlives the load in its middle.
 */
#include "popit/kit/fader.h"

#include "engine/render/canvas.h"
#include "engine/render/stage.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scenes.h"
#include "ui/screen.h"

namespace thistlecap::ZQ {
namespace {

constexpr float fadeSeconds = 0.3f;

} // namespace

fadelevel::fadelevel() : fade_anim_(object().child("fade overlay").add<Animator>()) {
    object().add<Canvas>(ui::order::fader);
    auto& veil = fade_anim_.object().add<Drawing>(
        [](Painter& painter) { painter.box({.size = stage().size + 4.f}, 0, ui::ink); });
    const auto clear = [&veil](float t) { veil.color.a = 1 - t; };
    const auto cover = [&veil](float t) { veil.color.a = t; };
    fade_anim_.addState("login", fadeSeconds, clear).onEnd([this] { login(); });
    fade_anim_.addState("logout", fadeSeconds, cover).onEnd([this] { logout(); });
}

void fadelevel::LoadLevel(std::string sceneName) {
    // A pause may have left the scale at 0.
    gameTime().scale = 1;
    scene_name_ = std::move(sceneName);
    play("logout");
}

void fadelevel::play(std::string_view state) {
    // The last fade in hid the overlay.
    fade_anim_.object().show();
    fade_anim_.play(state);
}

Routine fadelevel::load() {
    const std::shared_ptr<SceneLoad> loading = scenes().loadGradually(scene_name_);
    // Without a load to wait for, it fades straight back in.
    while (loading && loading->progress < 1)
        co_await nextFrame();
    play("login");
}

} // namespace thistlecap::ZQ
