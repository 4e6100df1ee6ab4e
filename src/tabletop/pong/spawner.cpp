/*
 * Runs an endless round of pickups, one at a time, with a random pause after each.
 */
#include "tabletop/pong/spawner.h"

#include "engine/core/random.h"

namespace thistlecap::pong {

Routine efektime::cycle() {
    // The index only grows, and the remainder wraps it: with four entries, 4 is the first again. A
    // random start varies the opening pickup.
    for (auto hangisi = static_cast<std::size_t>(rng().between(0, 1));; ++hangisi) {
        Object& pickup = *order_[hangisi % order_.size()];
        pickup.show();
        co_await seconds(5);
        pickup.hide();
        co_await seconds(static_cast<float>(rng().between(2, 4)));
    }
}

} // namespace thistlecap::pong
