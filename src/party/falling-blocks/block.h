#pragma once

#include "engine/scene/object.h"
#include "party/falling-blocks/towers.h"

namespace thistlecap::falling_blocks {

inline constexpr const char* supportName = "AltDestek"; ///< The bottom support.
inline constexpr const char* deathAreaName = "DeathArea";

/// Blasting system: a block of a tower, which anybody's touch blasts.
class PatlatmaSystem : public Component {
public:
    /// `cells` are in its object's space.
    PatlatmaSystem(int player, Cells cells) : player_(player), cells_(std::move(cells)) {}

    /// Blast: it vanishes at once, and what it carried falls.
    void Patlat();
    bool blasted() const { return blasted_; }
    const Cells& cells() const { return cells_; }

private:
    void onFrame() override;
    void onPointerDown(const Pointer&) override { Patlat(); }
    void onTriggerEnter(const Contact& contact) override;

    int player_;
    Cells cells_;
    bool crumbling_ = false;
    bool blasted_ = false;
};

} // namespace thistlecap::falling_blocks
