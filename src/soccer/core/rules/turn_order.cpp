/*
 * Finds the next side by walking round the table once.
 */
#include "soccer/core/rules/turn_order.h"

#include "engine/store/store.h"
#include "soccer/core/keys.h"

namespace thistlecap::soccer {

int playerAfter(int player, int players) {
    for (int step = 1; step < players; ++step) {
        // Sides count from 1: after 3 of 4 come 4, 1 and 2.
        const int candidate = (player - 1 + step) % players + 1;
        if (players == 2 || store().getInt(keys::knockoutScore(candidate)) != 0)
            return candidate;
    }
    return player;
}

} // namespace thistlecap::soccer
