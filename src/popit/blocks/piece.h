#pragma once

#include "engine/render/still.h"
#include "popit/blocks/layouts.h"
#include "popit/common/bubble.h"

namespace thistlecap::popit_blocks {

inline constexpr const char* pieceTag = "p1";
/// The rows that an area shows. A taller piece could never be popped, so no merge makes one.
inline constexpr int rowsInReach = 8;

/// Burst counter: a piece of bubbles that falls as one. It bursts once all are popped, and joins a piece
/// of its own kind on which it lands. While all its bubbles rest, it is drawn as one still picture.
class PatlamaSayici : public Drawable {
public:
    PatlamaSayici(const PieceLayout& layout, const MergeKind& kind);

    const std::vector<Ref<popit::BubbleFace>>& popitBlock() const { return popitBlock_; }
    /// Pops one of its bubbles, unless that is popped.
    void pop(popit::BubbleFace& bubble);

    void draw(Painter& painter) const override;

private:
    void onFrame() override;
    void onContactEnter(const Contact& contact) override;
    bool fitsWith(const PatlamaSayici& target) const;
    void mergeInto(PatlamaSayici& target);
    void burstIfDone();
    /// Draws its bubbles one by one while any of them moves, and as a still picture again once all rest.
    void followBubbles();

    const MergeKind& kind_;
    Tint tint_;
    std::vector<Ref<popit::BubbleFace>> popitBlock_;
    std::vector<Vec2> cells_;
    Still* still_;
    bool gone_ = false;    // It has burst, or given its bubbles away.
    bool ekvarmi_ = false; // It has taken another's bubbles.
    bool tekdump_ = false; // It has been falling since it last landed.
};

} // namespace thistlecap::popit_blocks
