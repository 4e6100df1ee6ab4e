/*
 * Defines each family of curves by its "in" form alone; eased finds the family from the enum's
 * order and mirrors the curve for the other two forms.
 */
#include "engine/animation/ease.h"

#include "engine/core/math.h"

#include <array>

namespace thistlecap {
namespace {

float inSine(float t) {
    return 1 - std::cos(t * pi / 2);
}
float inQuad(float t) {
    return t * t;
}
float inCubic(float t) {
    return t * t * t;
}
float inExpo(float t) {
    return std::exp2(10 * (t - 1));
}

float inBack(float t) {
    constexpr float overshoot = 1.70158f;
    return t * t * ((overshoot + 1) * t - overshoot);
}

float inElastic(float t) {
    constexpr float period = 0.3f;
    return inExpo(t) * std::cos((t - 1) * 2 * pi / period);
}

/// Four arcs of one parabola, each half as long as the next.
float inBounce(float t) {
    // The arcs cover 1 + 1 + 0.5 + 0.25 = 2.75, the first being only half an arc. At each x the
    // highest one wins.
    constexpr float span = 2.75f;
    const float x = (1 - t) * span;
    const auto arc = [x](float middle, float halfLength) {
        return halfLength * halfLength - (x - middle) * (x - middle);
    };
    return std::max({arc(0, 1), arc(1.5f, 0.5f), arc(2.25f, 0.25f), arc(2.625f, 0.125f)});
}

} // namespace

float eased(Ease ease, float progress) {
    // The ends are returned exactly because a curve may miss them: inExpo(0) is about 0.001.
    if (ease == Ease::Linear || progress <= 0 || progress >= 1)
        return clamp01(progress);
    // After Linear the eases come in threes: in, out, and both.
    constexpr std::array curves{inSine, inQuad, inCubic, inExpo, inBack, inElastic, inBounce};
    // OutCubic is 8, so index 7 gives curve 2, inCubic, and form 1, out.
    const int index = static_cast<int>(ease) - 1;
    const auto in = curves[index / 3];
    switch (index % 3) {
    case 0:
        return in(progress);
    case 1:
        return 1 - in(1 - progress);
    default:
        // InOutQuad at 0.75 gives 1 - 0.5² / 2 = 0.875.
        return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

} // namespace thistlecap
