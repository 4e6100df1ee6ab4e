#pragma once

#include <optional>
#include <vector>

namespace thistlecap::soccer {

inline constexpr int ballsInZone = 5; ///< At the start.

/// The winner, from how many balls lie in each player's zone; 0 is a draw. Before the time is up, a
/// table that has become unclear again has no result.
std::optional<int> challengeWinner(const std::vector<int>& counts, bool timeIsUp);

} // namespace thistlecap::soccer
