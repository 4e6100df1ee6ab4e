#pragma once

#include <algorithm>
#include <array>
#include <optional>

namespace thistlecap::curling {

inline constexpr int stonesEach = 3;
inline constexpr int pointsToWinAlone = 150;

// The rings are numbered from the outside in.
inline constexpr int ringCount = 3;
inline constexpr std::array ringPoints{20, 50, 100};
/// The names of the rings' triggers, and the stored keys that count how often a resting stone meets each.
inline constexpr std::array ringNames{"20puan", "50puan", "100puan"};

using RingCounts = std::array<int, ringCount>;

/// The ring that scores: the one met most, or of two neighbours that tie, the inner one.
constexpr std::optional<int> scoringRing(RingCounts met) {
    const int most = std::max({met[0], met[1], met[2]});
    if (most == 0 || (met[0] == most && met[2] == most && met[1] != most))
        return std::nullopt;
    return met[2] == most ? 2 : met[1] == most ? 1 : 0;
}

/// The ring that lights up: the scoring one, if no other was met as often.
constexpr std::optional<int> litRing(RingCounts met) {
    const std::optional<int> ring = scoringRing(met);
    return ring && std::count(met.begin(), met.end(), met[*ring]) == 1 ? ring : std::nullopt;
}

} // namespace thistlecap::curling
