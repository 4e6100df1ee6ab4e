/*
 * Covers the screen with a dark box whose opacity an animator drives, and loads the next scene
 * once it is opaque. The cover starts full, so a new scene appears by fading in. FadeToLevel
 * raises the shield against taps, and OnFadeComplete either loads the scene or undoes the fade.
 */
#include "shell/fader.h"

#include "engine/render/stage.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/touch_area.h"
#include "ui/screen.h"

namespace thistlecap::shell {
namespace {

constexpr float fadeInTime = 0.15f;
constexpr float fadeOutTime = 0.35f;

} // namespace

LevelChanger::LevelChanger() : animator_(object().add<Animator>()) {
    object().add<Drawing>([this](Painter& painter) {
        if (cover_ > 0)
            painter.box({.size = stage().size + 4.f}, 0, ui::ink.withAlpha(cover_));
    });
    loading_ = ui::label(object(), "Loading...", {0, 0}, {.size = 64, .color = ui::mist}).object().hide();
    shield_ = object().child("shield").add<TouchArea>().object().hide();

    animator_.unscaled = true;
    animator_.addState("FadeIn", fadeInTime, [this](float t) { cover_ = 1 - t; });
    // Taking the larger value keeps a fade that starts midway from flashing brighter: with cover_
    // at 0.6, it stays there until smoothStep(t) passes 0.6.
    animator_.addState("FadeOut", fadeOutTime, [this](float t) { cover_ = std::max(cover_, smoothStep(t)); })
        .onTrigger("FadeOut")
        .onEnd([this] { OnFadeComplete(); });
}

void LevelChanger::FadeToLevel(std::string sceneName) {
    level_name_ = std::move(sceneName);
    fading_ = true;
    shield_->show();
    animator_.trigger("FadeOut");
}

void LevelChanger::OnFadeComplete() {
    loading_->show();
    // With an empty name nothing is loaded, and the cover stays up.
    if (level_name_.empty() || scenes().load(level_name_))
        return;
    // There is no such scene: give the running one back.
    fading_ = false;
    loading_->hide();
    shield_->hide();
    animator_.play("FadeIn");
}

LevelChanger& addFader(Scene& scene) {
    return ui::canvas(scene, "Fader", ui::order::fader).add<LevelChanger>();
}

} // namespace thistlecap::shell
