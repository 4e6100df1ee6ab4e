#pragma once

#include "engine/render/drawable.h"
#include "popit/match-pairs/board.h"

#include <array>

namespace thistlecap::match_pairs {

/// The look of a tray: two seats on a lid, and a row of lamps on its player's side.
class TrayFace : public Drawable {
public:
    /// How far each seat lies from the middle.
    static constexpr float seatOffset = 0.78f;

    /// `outwards` points along an axis of the board, at the tray's player.
    TrayFace(Tint tint, Vec2 outwards) : tint(tint), outwards(outwards) { order = -5; }

    const Tint tint;
    const Vec2 outwards;
    std::array<bool, pairsToWin> lamps{};
    float lidOpening = 0; ///< 0 to 1.
    float mismatch = 0;   ///< The strength of the red cross, 0 to 1.
    bool glows = false;   ///< A toy waits for its partner.
    bool lost = false;

    /// The place of the first or the second toy, from its middle.
    Vec2 seat(int index) const { return along() * (index == 0 ? -seatOffset : seatOffset); }
    /// The size on the board of something so long and so deep.
    Vec2 extent(float length, float depth) const { return glm::abs(along() * length + outwards * depth); }

    void draw(Painter& painter) const override;

private:
    Vec2 along() const { return {-outwards.y, outwards.x}; }
    void paintLid(Painter& painter, Tint body) const;
    void paintLamps(Painter& painter, Tint body) const;
};

} // namespace thistlecap::match_pairs
