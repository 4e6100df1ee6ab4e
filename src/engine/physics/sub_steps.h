#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

// A step is cut into sub-steps so short that nothing can pass through anything within one.
namespace thistlecap::substeps {

/// The share of its inner radius that a body may travel in one.
constexpr float stride = 0.4f;
/// The most that there are in a step.
constexpr int most = 64;
/// Thinner shapes count as having this inner radius.
constexpr float thinnest = 0.02f;
/// The inner radius taken for a body with no collider, and for what a glider may strike if there is no
/// smaller body.
constexpr float usualRadius = 0.5f;

/// How many strides a second the most hurried actor needs. A glider must not pass through the smallest body.
template <class Actor>
float pace(const std::vector<Actor*>& moving, float smallestRadius) {
    float pace = 0;
    for (const Actor* actor : moving) {
        const float radius = actor->innerRadius() + (actor->dynamic() ? 0 : smallestRadius);
        pace = std::max(pace, actor->edgeSpeed() / (radius * stride));
    }
    return pace;
}

/// The inner radius of the smallest body that the simulation moves.
template <class Actor>
float smallestRadius(const std::vector<Actor*>& actors) {
    float smallest = usualRadius;
    for (const Actor* actor : actors)
        if (actor->dynamic())
            smallest = std::min(smallest, actor->innerRadius());
    return smallest;
}

/// The length of the next one, for `pace` strides a second and with `left` of the step to go.
inline float next(float pace, float left, float step) {
    const float count =
        std::clamp(std::ceil(pace * left), 1.f, std::max(1.f, std::round(most * left / step)));
    return left / count;
}

} // namespace thistlecap::substeps
