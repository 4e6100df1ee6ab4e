/*
 * Finds the parts that are near each other by filing enlarged boxes in a tree and keeping one
 * entry for each pair that meets there. `update` files a part and searches the tree with its new
 * box, `add` turns what is found into pairs, and `prune` and `remove` take pairs out. `pairs_` and
 * `known_` must change together, since a key left behind would keep its pair from being added
 * again.
 */
#include "engine/physics/bullet/pair_list.h"

#include "engine/physics/bullet/actor.h"
#include "engine/physics/bullet/convert.h"

namespace thistlecap::bullet {
namespace {

/// The tree's boxes are this much too large, so that a slow part seldom has to be filed anew.
constexpr float slack = 0.1f;

// `add` puts the older part first, so two parts have one key whichever found the other: serials 3
// and 5 give 3 in the high half and 5 in the low.
std::uint64_t keyOf(const Part& a, const Part& b) {
    return std::uint64_t(a.collider.serial()) << 32 | b.collider.serial();
}

bool solidScenery(const Part& part) {
    return !part.actor->body() && !part.trigger;
}

} // namespace

void PairList::update(Part& part) {
    if (!finite(part.extent.high - part.extent.low))
        return;
    btDbvtVolume volume = btDbvtVolume::FromMM(part.extent.low, part.extent.high);
    volume.Expand({contactReach, contactReach, contactReach});
    // Taken before the early return, so that a part whose shape changed is filed anew even if its
    // old box still holds it.
    const bool remade = std::exchange(part.remade, false);
    if (part.leaf && !remade && part.leaf->volume.Contain(volume))
        return;

    volume.Expand({slack, slack, slack});
    if (!part.leaf) {
        part.leaf = tree_.insert(volume, &part);
    } else {
        tree_.update(part.leaf, volume);
        if (remade)
            for (Pair& pair : pairs_)
                if (pair.a == &part || pair.b == &part)
                    pair.algorithm.reset();
    }

    struct Search : btDbvt::ICollide {
        PairList& list;
        Part& part;

        Search(PairList& list, Part& part) : list(list), part(part) {}
        void Process(const btDbvtNode* leaf) override { list.add(part, *static_cast<Part*>(leaf->data)); }
    } search(*this, part);
    tree_.collideTVNoStackAlloc(tree_.m_root, volume, stack_, search);
}

void PairList::add(Part& first, Part& second) {
    if (&first == &second || (solidScenery(first) && solidScenery(second)))
        return;
    const bool inOrder = first.collider.serial() < second.collider.serial();
    Part& a = inOrder ? first : second;
    Part& b = inOrder ? second : first;
    if (known_.insert(keyOf(a, b)).second)
        pairs_.push_back({&a, &b});
}

void PairList::prune() {
    std::erase_if(pairs_, [this](const Pair& pair) {
        return !pair.touching && !Intersect(pair.a->leaf->volume, pair.b->leaf->volume) &&
               known_.erase(keyOf(*pair.a, *pair.b)) > 0;
    });
}

// The leaf and the pairs hold bare pointers to the part, so they must go before it does. A part
// without a leaf was never filed and has no pairs.
void PairList::remove(Part& part) {
    if (!part.leaf)
        return;
    tree_.remove(std::exchange(part.leaf, nullptr));
    std::erase_if(pairs_, [&](const Pair& pair) {
        if (pair.a != &part && pair.b != &part)
            return false;
        Actor& other = *(pair.a == &part ? pair.b : pair.a)->actor;
        if (pair.bearing && other.dynamic())
            other.wake();
        known_.erase(keyOf(*pair.a, *pair.b));
        return true;
    });
}

} // namespace thistlecap::bullet
