#pragma once

#include "engine/animation/ease.h"
#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace thistlecap {

class Drawable;
struct RunningTween;

/// What a repeat of a tween does: begin again, play backwards, or go on by as much again.
enum class Loop { Restart, Yoyo, Onward };

/// A handle to a tween, whose setters chain. It may be dropped: the tween plays on.
///
/// A tween takes its start value at its first step, runs in game time, eases with OutQuad, goes on
/// while its target is hidden, and ends with it.
class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;
    explicit Tween(RunningTween& tween);

    Tween& ease(Ease ease);
    Tween& delay(float seconds);
    /// Plays it this many times in all.
    Tween& loops(int count, Loop kind = Loop::Restart);
    /// Runs it in real time, also while the game is paused.
    Tween& unscaled();
    Tween& onStep(Action action);
    Tween& onComplete(Action action);
    /// Also ends it with `owner`: for callbacks that touch something other than the target.
    Tween& ownedBy(const Tracked& owner);

    bool running() const { return life_.lasts(); }
    /// Ends it where it is.
    void stop();
    /// Jumps to its end and calls its completion.
    void finish();
    /// For `co_await tween.done()`.
    Routine done() const;

private:
    template <class Change>
    Tween& change(Change apply);

    RunningTween* tween_ = nullptr;
    Life life_;
};

namespace tween {

/// Writes a value for an eased progress.
using Writer = std::function<void(float)>;

/// The general tween: `begin` runs at the first step, reads the start values and returns the writer.
Tween make(Object& target, float duration, std::function<Writer()> begin);
/// Calls `write` with a number that goes from one value to another.
Tween value(Object& target, float from, float to, float duration, Writer write);

/// Any number, vector or colour that belongs to `owner`.
template <class T>
Tween field(Component& owner, T& field, std::type_identity_t<T> to, float duration) {
    const auto begin = [&field, to] {
        return [&field, from = field, to](float t) { field = mix(from, to, t); };
    };
    return make(owner.object(), duration, begin).ownedBy(owner);
}

Tween move(Object& target, Vec3 to, float duration);
Tween moveLocal(Object& target, Vec3 to, float duration);
/// Along one axis of the world (0 is x), leaving the others free.
Tween moveAxis(Object& target, int axis, float to, float duration);
/// Moves in an arc that rises by `lift` half way.
Tween jump(Object& target, Vec3 to, Vec3 lift, float duration);
/// Moves through points of the world at an even pace, in straight lines or on a curve.
Tween path(Object& target, std::vector<Vec3> points, float duration, bool curved = false);

/// Turns the shortest way to angles in the world, or in the parent's space.
Tween rotate(Object& target, Vec3 angles, float duration);
Tween rotateLocal(Object& target, Vec3 angles, float duration);
/// Turns by angles about its own axes, as many times round as they say.
Tween spin(Object& target, Vec3 angles, float duration);

Tween scale(Object& target, Vec3 to, float duration);
inline Tween scale(Object& target, float to, float duration) {
    return scale(target, Vec3(to), duration);
}
Tween scaleAxis(Object& target, int axis, float to, float duration);

Tween color(Drawable& target, Color to, float duration);
Tween fade(Drawable& target, float alpha, float duration);

// Punches swing to and fro, and shakes jitter at random; `vibrato` counts the turns in a second. Both
// die down and end where they began. One that replaces another of its kind starts from rest.
Tween punchPosition(Object& target, Vec3 offset, float duration, int vibrato = 10);
Tween punchRotation(Object& target, Vec3 angles, float duration, int vibrato = 10);
Tween punchScale(Object& target, Vec3 amount, float duration, int vibrato = 10);
Tween shakePosition(Object& target, Vec3 strength, float duration, int vibrato = 10);
Tween shakeRotation(Object& target, Vec3 strength, float duration, int vibrato = 10);
Tween shakeScale(Object& target, Vec3 strength, float duration, int vibrato = 10);

/// Ends the tweens of an object where they are, or at their ends.
void stopAll(const Object& target);
void finishAll(const Object& target);

} // namespace tween
} // namespace thistlecap
