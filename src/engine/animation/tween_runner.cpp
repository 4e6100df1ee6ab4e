/*
 * Moves tweens along once per step and lets game code adjust them through Tween handles.
 * TweenRunner owns each RunningTween; stopping one merely expires it, and step erases it after its
 * loop. The handle's setters, stop and finish act just while running() holds, so a handle may be
 * kept past the end of its tween.
 */
#include "engine/animation/tween_runner.h"

#include "engine/scene/game_time.h"

namespace thistlecap {

void RunningTween::advance(float time) {
    if (!target || !owner.lasts())
        return stop();
    elapsed += time;
    // A step of no time, as at time scale 0, writes nothing and calls no callback. During a delay
    // elapsed is still negative.
    if (time == 0 || elapsed < 0)
        return;
    constexpr double roundingSlack = 1e-4;
    // Elapsed is a sum of float steps and may fall a hair short: two loops of 0.5 s end from
    // 0.9999 on. A duration of 0 or less finishes here, before the division below.
    if (duration <= 0 || (loops != Tween::forever && elapsed + roundingSlack >= duration * loops))
        return finish();
    const double laps = elapsed / duration;
    show(static_cast<int>(laps), static_cast<float>(laps - std::floor(laps)));
}

void RunningTween::show(int lap, float progress) {
    // The writer is made at the first show, so after any delay, and not when the tween is added.
    if (!write)
        write = begin();
    // At lap 1 and progress 0.25, Yoyo eases 0.75. Onward adds the lap instead, so an eased 0.5 in
    // lap 2 writes 2.5.
    const bool backwards = loopKind == Loop::Yoyo && lap % 2 == 1;
    const float lead = loopKind == Loop::Onward ? static_cast<float>(lap) : 0;
    write(lead + eased(ease, backwards ? 1 - progress : progress));
    if (stepped && target)
        stepped();
}

void RunningTween::finish() {
    // Expired before the callbacks run, so that they find the tween already ended.
    stop();
    if (target && owner.lasts())
        show(std::max(loops, 1) - 1, 1);
    // Checked again because the writer or the step callback may have ended the target or owner.
    if (completed && target && owner.lasts())
        completed();
}

RunningTween& TweenRunner::add(Object& target, float duration, std::function<tween::Writer()> begin) {
    // Each tween has its own allocation, so references to it hold when a callback adds more and
    // the vector grows.
    RunningTween& tween = *tweens_.emplace_back(std::make_unique<RunningTween>());
    tween.target = target;
    tween.owner = target.life();
    tween.duration = duration;
    tween.begin = std::move(begin);
    return tween;
}

std::vector<RunningTween*> TweenRunner::of(const Object& target) const {
    std::vector<RunningTween*> found;
    for (const auto& tween : tweens_)
        if (tween->alive() && tween->target == &target)
            found.push_back(tween.get());
    return found;
}

void TweenRunner::step() {
    // By index, because a callback may start tweens. Those wait for the next frame.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i)
        if (RunningTween& tween = *tweens_[i]; tween.alive())
            tween.advance(tween.unscaled ? GameTime::frame : gameTime().delta);
    std::erase_if(tweens_, [](const auto& tween) { return !tween->alive(); });
}

Tween::Tween(RunningTween& tween) : tween_(&tween), life_(tween.life()) {}

template <class Change>
Tween& Tween::change(Change apply) {
    if (running())
        apply(*tween_);
    return *this;
}

Tween& Tween::ease(Ease ease) {
    return change([&](RunningTween& tween) { tween.ease = ease; });
}

Tween& Tween::delay(float seconds) {
    // With 0.5 the clock stands at -0.5, and advance shows nothing until it reaches 0.
    return change([&](RunningTween& tween) { tween.elapsed = -seconds; });
}

Tween& Tween::loops(int count, Loop kind) {
    return change([&](RunningTween& tween) {
        tween.loops = count;
        tween.loopKind = kind;
    });
}

Tween& Tween::unscaled() {
    return change([](RunningTween& tween) { tween.unscaled = true; });
}

Tween& Tween::onStep(Action action) {
    return change([&](RunningTween& tween) { tween.stepped = std::move(action); });
}

Tween& Tween::onComplete(Action action) {
    return change([&](RunningTween& tween) { tween.completed = std::move(action); });
}

Tween& Tween::ownedBy(const Tracked& owner) {
    return change([&](RunningTween& tween) { tween.owner = owner.life(); });
}

void Tween::stop() {
    if (running())
        tween_->stop();
}

void Tween::finish() {
    if (running())
        tween_->finish();
}

Routine Tween::done() const {
    // The handle is passed as a parameter, so the coroutine keeps its own copy after this Tween is
    // gone.
    return [](Tween tween) -> Routine {
        while (tween.running())
            co_await nextFrame();
    }(*this);
}

} // namespace thistlecap
