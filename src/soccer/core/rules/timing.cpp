/*
 * Rounds the match clock up and drains the turn bar.
 */
#include "soccer/core/rules/timing.h"

#include <algorithm>
#include <cmath>

namespace thistlecap::soccer {

MatchClock MatchClock::at(float elapsed, float length) {
    // With 0.8 s left it reads 1, so zero means full time.
    return {std::max(static_cast<int>(std::ceil(length - elapsed)), 0)};
}

void TimeBar::drain(float seconds) {
    left = std::max(left - seconds / shootTime, 0.f);
}

} // namespace thistlecap::soccer
