#pragma once

namespace thistlecap {

/// How the values of two touching surfaces make one. Where they disagree, the later in this list holds.
enum class Combine { Average, Minimum, Multiply, Maximum };

/// What a collider is made of.
struct Surface {
    /// The share of its approach speed that a body leaves with: 0 is dead, 1 loses nothing.
    float bounce = 0.0f;
    float friction = 0.5f;
    Combine bounceCombine = Combine::Average;
    Combine frictionCombine = Combine::Average;
};

/// The bounce between two surfaces.
float combinedBounce(const Surface& a, const Surface& b);
/// The friction between two surfaces.
float combinedFriction(const Surface& a, const Surface& b);

} // namespace thistlecap
