#pragma once

#include "engine/animation/tween.h"

namespace thistlecap {

/// A tween's settings and how far it has come.
struct RunningTween : Tracked {
    Ref<Object> target;
    Life owner;
    float duration = 0;
    std::function<tween::Writer()> begin;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    Loop loopKind = Loop::Restart;
    bool unscaled = false;
    Action stepped;
    Action completed;
    /// For punches and shakes: the property that it wobbles.
    const void* wobbled = nullptr;

    tween::Writer write;
    double elapsed = 0; // Negative during its delay.

    void advance(float time);
    void finish();
    void stop() { expire(); }

private:
    void show(int lap, float progress);
};

/// Steps the tweens, oldest first.
class TweenRunner {
public:
    RunningTween& add(Object& target, float duration, std::function<tween::Writer()> begin);
    std::vector<RunningTween*> of(const Object& target) const;
    void step();

private:
    std::vector<std::unique_ptr<RunningTween>> tweens_;
};

} // namespace thistlecap
