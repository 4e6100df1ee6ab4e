/*
 * Guards the soccer menus against taps that come too soon. Each pulse and each timed wait holds
 * one lock in a shared count, and a bound button runs its action only while that count is zero.
 * Leaving also raises a flag, which a reload that is still waiting reads before it acts.
 */
#include "soccer/core/menus/tap_screen.h"

#include "engine/input/input.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scenes.h"

namespace thistlecap::soccer {
namespace {

constexpr float volume = 0.45f;

} // namespace

TapScreen::TapScreen(float buttonAnimationSpeed, const char* backKeyScene)
    : buttonAnimationSpeed_(buttonAnimationSpeed), backKeyScene_(backKeyScene),
      audio_(object().add<AudioSource>(Clip{}, volume)) {
    // The match that leads here may have ended frozen.
    gameTime().scale = 1;
}

void TapScreen::bind(Button& button, Action action) {
    // The count is asked when the click comes, so one binding serves for as long as the screen
    // lives.
    button.clicked.add(*this, [this, action = std::move(action)] {
        if (canTap())
            action();
    });
}

void TapScreen::bindWithFeedback(Button& button, Action action) {
    bind(button, [this, &button, action = std::move(action)] {
        playTap();
        animateButton(button.object());
        action();
    });
}

// The lock is given back before the action runs, so an action that loads nothing finds the screen
// ready for taps again, unless something else still holds a lock.
void TapScreen::lockThen(float delay, Action action) {
    ++locks_;
    after(delay, [this, action = std::move(action)] {
        --locks_;
        action();
    });
}

void TapScreen::leaveFor(std::string sceneName, float delay) {
    leaving_ = true;
    lockThen(delay, [sceneName = std::move(sceneName)] { scenes().load(sceneName); });
}

void TapScreen::reloadAfter(float delay) {
    // The flag is read when the delay ends, so a choice to leave that was made meanwhile cancels
    // the reload.
    after(delay, [this] {
        if (!leaving_)
            scenes().reload();
    });
}

void TapScreen::playSfx(const Clip& clip) {
    if (audio_.isPlaying())
        return;
    audio_.clip = clip;
    audio_.play();
}

void TapScreen::onFrame() {
    // The back key does not ask canTap(), so it works even during a pulse or a wait.
    if (backKeyScene_ && input().keyPressed(Key::Escape))
        scenes().load(backKeyScene_);
}

// If the object goes away during the pulse, the loop ends early and the lock is still given back.
Routine TapScreen::pulse(Ref<Object> target) {
    constexpr float swell = 0.1f;

    ++locks_;
    const Vec3 rest = target->localScale;
    // The first unit of progress grows it, and the second shrinks it.
    for (float progress = 0; progress < 2 && target;) {
        progress += gameTime().delta * buttonAnimationSpeed_;
        // Progress 0.5 gives a factor of 1.05, progress 1 gives the peak of 1.1, and progress 1.5
        // gives 1.05 again.
        const float factor = 1 + swell * smoothStep(1 - std::abs(1 - progress));
        target->localScale = rest * Vec3(factor, factor, 1);
        co_await nextFrame();
    }
    --locks_;
}

} // namespace thistlecap::soccer
