/*
 * Runs a panel's opening and closing as routines that start a tween, wait, then start the next.
 */
#include "shell/panels/pop_up.h"

#include "engine/animation/tween.h"

namespace thistlecap::shell {

Routine popOpen(PopUp panel, float overshoot, float beat, float moveTime) {
    constexpr float unfoldTime = 0.02f;
    tween::scaleAxis(panel.outer->show(), 0, 1, unfoldTime);
    co_await seconds(beat);
    tween::scale(*panel.inner, overshoot, moveTime);
    co_await seconds(beat);
    tween::scale(*panel.inner, openScale, moveTime);
}

Routine popClose(PopUp panel) {
    constexpr float shrinkTime = 0.3f;
    // The fold starts 0.05 s before the 0.3 s shrink ends; hiding waits 0.025 s, longer than the
    // 0.01 s fold.
    constexpr float foldDelay = 0.25f;
    constexpr float foldTime = 0.01f;
    constexpr float hideDelay = 0.025f;
    tween::scale(*panel.inner, 0.f, shrinkTime);
    co_await seconds(foldDelay);
    tween::scaleAxis(*panel.outer, 0, 0, foldTime);
    co_await seconds(hideDelay);
    panel.outer->hide();
}

} // namespace thistlecap::shell
