// Slots are numbered in the order of sowing: 0 is player 2's store, 1 to 6 are player 1's pits, 7 is player
// 1's store, and 8 to 13 are player 2's pits.
#pragma once

#include <array>
#include <vector>

namespace thistlecap::mancala {

inline constexpr int slotCount = 14;
inline constexpr int pitsPerRow = 6;
inline constexpr int stonesPerPit = 4;

enum class Turn { NONE, PLAYER_1, PLAYER_2 };

/// The number of stones in each slot.
using Counts = std::array<int, slotCount>;

constexpr Turn opponentOf(Turn player) {
    return player == Turn::PLAYER_2 ? Turn::PLAYER_1 : Turn::PLAYER_2;
}

constexpr int storeOf(Turn player) {
    return player == Turn::PLAYER_1 ? 7 : 0;
}

constexpr bool isStore(int slot) {
    return slot % 7 == 0;
}

constexpr Turn ownerOf(int slot) {
    return slot >= 1 && slot <= 7 ? Turn::PLAYER_1 : Turn::PLAYER_2;
}

constexpr int GetNextSlot(int slot) {
    return (slot + 1) % slotCount;
}

constexpr int GetOppositeSlotNum(int pit) {
    return slotCount - pit;
}

/// A player's pits that hold stones, in ascending order.
std::vector<int> playablePits(const Counts& counts, Turn player);

/// The slots into which a pit's stones fall, in order. The opponent's store is skipped.
std::vector<int> sowing(int pit, int stones);

/// True if a sowing that ended in `lastSlot`, and left these counts, wins the opposite pit.
bool offersCapture(const Counts& counts, Turn player, int lastSlot);

/// True once either row is empty. What is left in the other counts for nobody.
bool isOver(const Counts& counts);

} // namespace thistlecap::mancala
