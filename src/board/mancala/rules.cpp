/*
 * Works out moves from the counts alone, without changing them or keeping any state.
 */
#include "board/mancala/rules.h"

namespace thistlecap::mancala {

std::vector<int> playablePits(const Counts& counts, Turn player) {
    std::vector<int> pits;
    for (int slot = 0; slot < slotCount; ++slot)
        if (!isStore(slot) && ownerOf(slot) == player && counts[slot] > 0)
            pits.push_back(slot);
    return pits;
}

// Walks round the ring and passes over the other store: pit 13 with 8 stones gives 0 to 6, then 8.
// The starting pit is not passed over, so with 13 stones the last falls there.
std::vector<int> sowing(int pit, int stones) {
    const int skipped = storeOf(opponentOf(ownerOf(pit)));
    std::vector<int> slots;
    for (int slot = GetNextSlot(pit); std::ssize(slots) < stones; slot = GetNextSlot(slot))
        if (slot != skipped)
            slots.push_back(slot);
    return slots;
}

// One stone after the sowing means that the pit was empty before it fell.
bool offersCapture(const Counts& counts, Turn player, int lastSlot) {
    return !isStore(lastSlot) && ownerOf(lastSlot) == player && counts[lastSlot] == 1 &&
           counts[GetOppositeSlotNum(lastSlot)] > 0;
}

bool isOver(const Counts& counts) {
    return playablePits(counts, Turn::PLAYER_1).empty() || playablePits(counts, Turn::PLAYER_2).empty();
}

} // namespace thistlecap::mancala
