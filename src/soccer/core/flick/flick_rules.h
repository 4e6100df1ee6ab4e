#pragma once

#include "engine/core/math.h"

namespace thistlecap::soccer {

/// A slingshot pull on a piece.
struct Pull {
    static constexpr float minDistance = 0.75f; ///< Letting go of a shorter pull cancels it.
    static constexpr float maxDistance = 3;     ///< A longer pull adds no power.

    Vec2 offset{0}; ///< From the piece to the finger.

    float currentDistance() const { return length(offset); }
    float safeDistance() const { return std::min(currentDistance(), maxDistance); }
    bool longEnough() const { return currentDistance() >= minDistance; }
    bool overstretched() const { return currentDistance() > maxDistance; }
    /// The way the piece will go.
    Vec2 heading() const { return -unit(offset); }
};

/// How a pull becomes an impulse. The defaults are Table Soccer's.
struct FlickRules {
    static constexpr float cutFrom = 40; ///< An impulse of this size or more is cut.

    /// The power for each unit of pull is a whole number drawn from this range.
    int weakest = 9;
    int strongest = 9;
    float teamDivisor = 15; ///< A team's power adds power / teamDivisor of the whole.
    float cut = 0.9f;       ///< What is left of an impulse that is cut.

    /// The impulse of a pull, given the drawn power for each unit and the team's power.
    Vec2 impulse(Pull pull, int powerPerUnit, float teamPower) const;
};

} // namespace thistlecap::soccer
