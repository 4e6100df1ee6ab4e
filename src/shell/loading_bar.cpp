/*
 * Hides the change of scene behind a bar that fills while the next scene loads. `LoadingBarOpen`
 * shows the canvas and starts `loadingbarwait`, which holds the new scene back until load and bar
 * are both ready. The bar's local y is the state they share: the animator writes it, the painter
 * and the wait read it.
 */
#include "shell/loading_bar.h"

#include "engine/animation/animator.h"
#include "engine/render/stage.h"
#include "engine/scene/game_time.h"
#include "engine/widgets/touch_area.h"
#include "ui/paint.h"
#include "ui/screen.h"

namespace thistlecap::shell {
namespace {

constexpr float fullHeight = 800; // The local y at which the bar counts as full.
constexpr float fillTime = 1.1f;

} // namespace

LoadingTimer::LoadingTimer()
    : CanvasLoading_(ui::canvas(scene(), "CanvasLoading", ui::order::fader).hide()),
      DolumBar_(CanvasLoading_.child("DolumBar")) {
    CanvasLoading_.add<TouchArea>();
    CanvasLoading_.add<Drawing>([&bar = DolumBar_](Painter& painter) {
        painter.box({.size = stage().size + 4.f}, 0, ui::night);
        ui::paintBar(painter, {{0, -60}, {900, 52}}, bar.localPosition.y / fullHeight, ui::thistle.top);
    });
    ui::label(CanvasLoading_, "Loading...", {0, 50}, ui::headingText);

    auto& filling = DolumBar_.add<Animator>();
    // The wait holds the time scale at 0, where a scaled animation would stand still and the bar
    // would never fill.
    filling.unscaled = true;
    filling.addState("fill", fillTime, [&bar = DolumBar_](float t) { bar.localPosition.y = fullHeight * t; });
}

void LoadingTimer::LoadingBarOpen(std::string sceneName) {
    run(loadingbarwait(std::move(sceneName)));
    CanvasLoading_.show();
}

Routine LoadingTimer::loadingbarwait(std::string sceneName) {
    co_await seconds(0.5f);
    const std::shared_ptr<SceneLoad> load = scenes().loadGradually(sceneName);
    if (!load) {
        // The time scale is still untouched here, so hiding the canvas is enough to undo a failed
        // start.
        CanvasLoading_.hide();
        co_return;
    }
    load->allowActivation = false;
    while (std::lrint(load->progress * 100) != 90 || DolumBar_.localPosition.y < fullHeight) {
        gameTime().scale = 0;
        co_await nextFrame();
    }
    // Must come before the next wait, because `seconds` stands still at scale 0.
    gameTime().scale = 1;
    co_await seconds(0.25f);
    load->allowActivation = true;
}

LoadingTimer& addLoadingBar(Scene& scene) {
    return scene.add(LoadingTimer::objectName).add<LoadingTimer>();
}

} // namespace thistlecap::shell
