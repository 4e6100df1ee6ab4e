#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

#include <optional>

namespace thistlecap::penalty {

/// The keeper. A robot sweeps the goal, until a finger takes hold and moves it up and down.
class GizmosControlFreeKickEkstra : public Component {
public:
    explicit GizmosControlFreeKickEkstra(Sprite& look) : look_(look) {}

    /// True while a finger holds it.
    bool directionChosen() const { return LockedFingerID_.has_value(); }
    /// Dresses it as a player's keeper, or with 0 as the robot. A change is marked by a flash of light.
    void wear(int player);

private:
    void onPointerDown(const Pointer& pointer) override;
    void onFrame() override;
    void onStep() override;

    Sprite& look_;
    int wearing_ = 0;
    std::optional<int> LockedFingerID_;
};

/// Keeps its object at the height of any finger that is near it along x, while no more than three are down.
class gizmoscontrol2 : public Component {
    void onFrame() override;
};

/// Keeps its object at the height of the first finger, while that moves.
class gizmosControl : public Component {
    void onFrame() override;
};

GizmosControlFreeKickEkstra& addKeeper(Scene& scene);

} // namespace thistlecap::penalty
