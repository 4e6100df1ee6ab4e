#pragma once

namespace thistlecap {

/// How a motion gathers and loses speed. "In" is slow at the start, "Out" slow at the end.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The eased value of a progress, which is clamped to 0..1. Back and Elastic overshoot.
float eased(Ease ease, float progress);

} // namespace thistlecap
