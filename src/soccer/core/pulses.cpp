/*
 * Drives idle motions from game time: the rotator from the running total, the pulses from a
 * wrapped clock of their own.
 */
#include "soccer/core/pulses.h"

#include "engine/scene/game_time.h"

namespace thistlecap::soccer {

void Rotator::onFrame() {
    const double angle = std::fmod(gameTime().total * speed * dir, 360);
    object().setRotation(euler(0, 180, static_cast<float>(angle)));
}

void ScaleAnimator::onStart() {
    startScale_ = object().localScale;
}

void ScaleAnimator::onFrame() {
    // `animSpeed` shortens the swell and the fall, but not the lead or the rest: at 2, a default
    // `grow` of 0.67 takes 0.33 s.
    const float peak = beat.lead + beat.grow / animSpeed;
    const float end = peak + beat.shrink / animSpeed;
    time_ = std::fmod(time_ + gameTime().delta, end + beat.rest);

    const float swell = progressBetween(beat.lead, peak, time_) - progressBetween(peak, end, time_);
    apply(mix(1.f, intensity, smoothStep(swell)));
}

void ScaleAnimator::apply(float factor) {
    object().scaled({startScale_ * factor, object().localScale.z});
}

} // namespace thistlecap::soccer
