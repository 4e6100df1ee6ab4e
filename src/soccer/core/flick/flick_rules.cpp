/*
 * Scales a pull into an impulse: by default, pull 3 with team power 15 gives 3 * 9 * 2 = 54, cut
 * to 48.6.
 */
#include "soccer/core/flick/flick_rules.h"

namespace thistlecap::soccer {

Vec2 FlickRules::impulse(Pull pull, int powerPerUnit, float teamPower) const {
    const float power =
        pull.safeDistance() * static_cast<float>(powerPerUnit) * (teamPower / teamDivisor + 1);
    return pull.heading() * (power >= cutFrom ? power * cut : power);
}

} // namespace thistlecap::soccer
