#include "board/mancala/computer.h"

#include <algorithm>

namespace thistlecap::mancala {
namespace {

/// Seems to end in the store or in a capture. The guess forgets that a long sowing skips a store.
bool isGood(const Counts& counts, int pit) {
    if (pit + counts[pit] == slotCount)
        return true;
    const int landing = (pit + counts[pit]) % slotCount;
    return !isStore(landing) && ownerOf(landing) == Turn::PLAYER_2 && counts[landing] == 0 &&
           counts[GetOppositeSlotNum(landing)] > 0;
}

/// One of the last five pits holds as many stones as there are pits after this one.
bool isFallback(const Counts& counts, int pit) {
    return std::find(counts.end() - 5, counts.end(), slotCount - 1 - pit) != counts.end();
}

} // namespace

std::vector<int> candidatePits(const Counts& counts, AILevel level) {
    const std::vector<int> all = playablePits(counts, Turn::PLAYER_2);
    if (level == AILevel::EASY)
        return all;
    std::vector<int> chosen;
    std::ranges::copy_if(all, std::back_inserter(chosen), [&](int pit) { return isGood(counts, pit); });
    if (level == AILevel::NORMAL || chosen.empty())
        std::ranges::copy_if(all, std::back_inserter(chosen),
                             [&](int pit) { return isFallback(counts, pit); });
    return chosen.empty() ? all : chosen;
}

} // namespace thistlecap::mancala
