#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace thistlecap::soccer {

/// Keeps its object under the mouse, or the finger that acts as it.
class mouseFollow : public Component {
public:
    float zOffset = -0.5f;

    void onFrame() override;
};

using mouseFollowGame2 = mouseFollow;
using mouseFollowGame3 = mouseFollow;

/// Keeps its object under one finger, and stays put for good once that has lifted.
class mouseFollowss1 : public Component {
public:
    float zOffset = -0.5f;
    std::optional<int> LockedFingerID = 0;

    void onFrame() override;
};

/// Keeps its object under whichever finger is near it along x, while no more than three are down.
class mouseFollowss2 : public Component {
public:
    void onFrame() override;
};

} // namespace thistlecap::soccer
