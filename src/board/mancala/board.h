#pragma once

#include "board/mancala/rules.h"
#include "board/mancala/slot.h"
#include "engine/render/camera.h"
#include "ui/theme.h"

namespace thistlecap::mancala {

constexpr Tint tintOf(Turn player) {
    return ui::playerTint(static_cast<int>(player));
}

/// The wooden board with its fourteen slots. It moves stones, and knows no turns.
class Board : public Component {
public:
    /// The counts are written on `hud`. With `faceToFace`, player 2's are upside down.
    Board(Object& hud, const Camera& camera, bool faceToFace);

    Slot& GetSlot(int slot) const { return *slots_[slot]; }
    Counts counts() const;

    /// Lights these slots and darkens the others.
    void light(const std::vector<int>& slots);

    /// Lays four stones in each pit.
    Routine InitializeStonesCR();

    /// Deals out a pit's stones to these slots, one each.
    Routine sow(int pit, std::vector<int> slots);

    /// Moves the stones of a pit, and then those of its opposite, to a store.
    Routine capture(int pit, int store);

    /// Floats a number over each of these slots: how often it is listed.
    void showGains(const std::vector<int>& slots) const;

private:
    const Camera& camera_;
    AudioSource& clinks_;
    bool faceToFace_;
    std::array<Ref<Slot>, slotCount> slots_;
};

} // namespace thistlecap::mancala
