/*
 * Judges a match from the ball counts alone: an empty zone wins, a lowest count of five is a draw,
 * and otherwise a lone lead needs four players or the end of the time.
 */
#include "soccer/modes/ball-challenge/rules.h"

#include <algorithm>

namespace thistlecap::soccer {

std::optional<int> challengeWinner(const std::vector<int>& counts, bool timeIsUp) {
    const auto fewest = std::ranges::min_element(counts);
    const int leader = static_cast<int>(fewest - counts.begin()) + 1;
    if (*fewest == 0)
        return leader;
    if (*fewest == ballsInZone)
        return 0;
    // With time up, {3, 7} gives 1, but {2, 2, 8, 8} gives 0.
    const bool leadsAlone = std::ranges::count(counts, *fewest) == 1;
    if (leadsAlone && (timeIsUp || counts.size() == 4))
        return leader;
    return timeIsUp ? std::optional(0) : std::nullopt;
}

} // namespace thistlecap::soccer
