#pragma once

#include "engine/scene/scene.h"
#include "target/common/shooters.h"
#include "target/curling/rules.h"

namespace thistlecap::curling {

/// Touch: a stone's score finder. It is shown when the stone rests, and counts the rings that it meets.
class dokunma : public Component {
public:
    /// The stored counts.
    static RingCounts counts();
    static void clearCounts();

private:
    void onEnable() override { clearCounts(); }
    void onTriggerEnter(const Contact& contact) override;
};

/// A player's stone.
struct Stone {
    target::playerControllerGame2& flick;
    Object& look;
    Object& sayibulucu; ///< The score finder.
};

/// Adds a player's stone, hidden until their turn.
Stone addStone(Scene& scene, int player);

} // namespace thistlecap::curling
