#pragma once

#include "engine/scene/object.h"

// Idle motions for buttons, markers and decorations. All stand still while the game is paused.
namespace thistlecap::soccer {

/// Turns its object steadily about z.
class Rotator : public Component {
public:
    explicit Rotator(float speed = 40, int dir = 1) : speed(speed), dir(dir) {}

    float speed; ///< Degrees per second.
    int dir;     ///< 1 is clockwise, -1 anticlockwise.

    void onFrame() override;
};

/// Swells its object in x and y and lets it sink back, over and over.
class ScaleAnimator : public Component {
public:
    explicit ScaleAnimator(float intensity = 1.2f, float animSpeed = 1)
        : intensity(intensity), animSpeed(animSpeed) {}

    float intensity; ///< How many times as large it gets.
    float animSpeed;

    void onStart() override;
    void onFrame() override;

protected:
    /// The seconds that the parts of a pulse take.
    struct Beat {
        float lead = 0.01f;
        float grow = 1 / 1.5f;
        float shrink = 1 / 1.5f;
        float rest = 0.01f;
    } beat;

    /// Shows a moment of the pulse: `factor` goes from 1 to `intensity` and back.
    virtual void apply(float factor);

private:
    Vec2 startScale_{1};
    float time_ = 0;
};

/// The same as a heartbeat: a quick swell, a slow fall and a rest.
class HeartBeatAnimationEffect : public ScaleAnimator {
public:
    explicit HeartBeatAnimationEffect(float intensity = 1.2f, float animSpeed = 1)
        : ScaleAnimator(intensity, animSpeed) {
        beat = {.lead = 0.1f, .grow = 1 / 5.5f, .shrink = 0.5f, .rest = 0.2f};
    }
};

/// The same as a slight wobble of an object that lies flat, in place of a swell.
class ScaleAnimator1 : public ScaleAnimator {
public:
    using ScaleAnimator::ScaleAnimator;

    void onStart() override { startTurn_ = object().localRotation.y; }

private:
    void apply(float factor) override { object().turned({90, startTurn_ * factor, 180}); }

    float startTurn_ = 0;
};

using RotatorGame1 = Rotator;
using RotatorGame2 = Rotator;
using RotatorGame3 = Rotator;
using ScaleAnimatorGame1 = ScaleAnimator;
using ScaleAnimatorGame2 = ScaleAnimator;
using ScaleAnimatorGame3 = ScaleAnimator;
using HeartBeatAnimationEffectGame1 = HeartBeatAnimationEffect;
using HeartBeatAnimationEffectGame2 = HeartBeatAnimationEffect;
using HeartBeatAnimationEffectGame3 = HeartBeatAnimationEffect;

} // namespace thistlecap::soccer
