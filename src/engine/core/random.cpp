/*
 * Draws numbers from a SplitMix64 state or, while scripted values remain, from those. Integer
 * draws hand scripted values to the float overload, which takes and clamps them. The game and
 * decoration streams have separate states.
 */
#include "engine/core/random.h"

#include "engine/core/shared.h"

#include <algorithm>

namespace thistlecap {

// SplitMix64.
std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Random::between(int low, int high) {
    // An empty range shrinks to `low`: below(0) asks for 0..-1 and gets 0.
    high = std::max(low, high);
    if (!scripted_.empty())
        return static_cast<int>(between(static_cast<float>(low), static_cast<float>(high)));
    // Counted in 64 bits, since the full int range has 2^32 values.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

float Random::between(float low, float high) {
    if (!scripted_.empty()) {
        const float value = scripted_.back();
        scripted_.pop_back();
        return std::clamp(value, std::min(low, high), std::max(low, high));
    }
    // A float holds 24 bits exactly, so both ends can be reached.
    constexpr std::uint64_t steps = (1 << 24) - 1;
    return low + (high - low) * (static_cast<float>(next() & steps) / steps);
}

void Random::script(const std::vector<float>& values) {
    // Stored backwards for pop_back, with later scripts in front: {1, 2} and then {3} are kept as
    // 3, 2, 1.
    scripted_.insert(scripted_.begin(), values.rbegin(), values.rend());
}

Random& rng() {
    return shared<Random>();
}

Random& decorRng() {
    struct Decor {
        Random stream{0xDEC0};
    };
    return shared<Decor>().stream;
}

} // namespace thistlecap
