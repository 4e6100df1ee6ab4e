/*
 * Hides a change of scene: cover_ is tweened to 1, the next scene is loaded behind the full
 * curtain, and cover_ goes back to 0. The routine runs on the curtain itself, so the curtain has
 * to be kept across scenes and destroys itself at the end.
 */
#include "board/mancala/preloader.h"

#include "engine/animation/tween.h"
#include "engine/render/stage.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/touch_area.h"
#include "ui/screen.h"

namespace thistlecap::mancala {

void Preloader::PreloadScene(std::string sceneName) {
    Object& curtain = ui::canvas(scene(), "Preloader", ui::order::fader);
    curtain.keepAcrossScenes();
    auto& preloader = curtain.add<Preloader>();
    preloader.run(preloader.load(std::move(sceneName)));
}

Routine Preloader::load(std::string sceneName) {
    constexpr float fadeTime = 1;
    // Takes the touches while the curtain closes. It goes before the curtain opens, so the new
    // scene can be used during that fade.
    auto& shield = object().add<TouchArea>();
    co_await tween::field(*this, cover_, 1, fadeTime).ease(Ease::Linear).unscaled().done();
    scenes().load(sceneName);
    co_await nextFrame();
    shield.remove();
    co_await tween::field(*this, cover_, 0, fadeTime).ease(Ease::Linear).unscaled().done();
    object().destroy();
}

void Preloader::draw(Painter& painter) const {
    painter.box({.size = stage().size + 4.f}, 0, ui::ink.withAlpha(cover_));
}

} // namespace thistlecap::mancala
