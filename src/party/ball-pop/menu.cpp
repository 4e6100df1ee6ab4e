/*
 * Wraps an index round three lengths, so a step back from 30 gives 15, and stores the choice at
 * once.
 */
#include "party/ball-pop/menu.h"

#include "engine/store/store.h"
#include "party/ball-pop/keys.h"

namespace thistlecap::ball_pop {

void GAME4mENU::choose(int index) {
    constexpr std::array lengths{30, 45, 15};
    kackerebas_ = wrap(index, lengths.size());
    store().set(lengthKey, lengths[kackerebas_]);
    sayikackere_.text = std::to_string(lengths[kackerebas_]);
}

} // namespace thistlecap::ball_pop
