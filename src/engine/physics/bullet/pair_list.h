#pragma once

#include "engine/physics/bullet/pair.h"

#include <unordered_set>

namespace thistlecap::bullet {

/// The pairs of parts that are near each other, in the order in which they came near.
class PairList {
public:
    /// Adds the pairs that a part has come near. One that was remade starts afresh with those it had.
    void update(Part& part);
    /// Drops the pairs that have moved apart.
    void prune();
    /// Forgets a part, and wakes what leant on it.
    void remove(Part& part);

    auto begin() { return pairs_.begin(); }
    auto end() { return pairs_.end(); }

private:
    void add(Part& first, Part& second);

    btDbvt tree_;
    btNodeStack stack_;
    std::vector<Pair> pairs_;
    std::unordered_set<std::uint64_t> known_;
};

} // namespace thistlecap::bullet
