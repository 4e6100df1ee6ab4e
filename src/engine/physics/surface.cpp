/*
 * Reduces the bounce or the friction of two touching surfaces to one value, the same whichever
 * surface comes first. Each property has its own mode.
 */
#include "engine/physics/surface.h"

#include <algorithm>

namespace thistlecap {

namespace {

float combine(float a, float b, Combine mode) {
    switch (mode) {
    case Combine::Minimum:
        return std::min(a, b);
    case Combine::Multiply:
        return a * b;
    case Combine::Maximum:
        return std::max(a, b);
    case Combine::Average:
        break;
    }
    return (a + b) / 2;
}

} // namespace

float combinedBounce(const Surface& a, const Surface& b) {
    // The greater enumerator wins, so the order of Combine matters: 0.2 with Average against 0.5
    // with Multiply gives 0.1.
    return combine(a.bounce, b.bounce, std::max(a.bounceCombine, b.bounceCombine));
}

float combinedFriction(const Surface& a, const Surface& b) {
    return combine(a.friction, b.friction, std::max(a.frictionCombine, b.frictionCombine));
}

} // namespace thistlecap
