#pragma once

#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

namespace thistlecap {

/// A seedable stream of random numbers that is the same on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    /// An integer from `low` to `high`, both included.
    int between(int low, int high);
    /// A float from `low` to `high`, both included.
    float between(float low, float high);
    /// An integer from 0 to `count` - 1; 0 if `count` is 0.
    int below(int count) { return between(0, count - 1); }
    bool chance(float probability) { return between(0.f, 1.f) < probability; }

    /// One entry of a list that is not empty.
    template <class List>
    decltype(auto) pick(List&& list) {
        return list[static_cast<std::size_t>(below(static_cast<int>(std::size(list))))];
    }

    template <class List>
    void shuffle(List& list) {
        for (std::size_t left = std::size(list); left > 1; --left)
            std::swap(list[left - 1], list[static_cast<std::size_t>(below(static_cast<int>(left)))]);
    }

    /// 64 raw bits, for seeding another stream.
    std::uint64_t next();

    /// Makes the next draws give these values, each clamped to the range that is asked for.
    void script(const std::vector<float>& values);

private:
    std::uint64_t state_;
    std::vector<float> scripted_; // The next one is last.
};

/// The stream that decides games.
Random& rng();
/// The stream for what only decorates, so that a new sparkle never changes who wins.
Random& decorRng();

} // namespace thistlecap
