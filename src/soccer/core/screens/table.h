#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

namespace thistlecap::soccer {

/// Where the table lies in the world, and how it is fitted out.
struct TableLayout {
    Rect pitch{{0, -0.8f}, {32.4f, 19.4f}};
    float goalWidth = 8.4f;
    /// For penalties: there is only the right-hand goal, and it counts for either side.
    bool oneGoal = false;
};

/// The triggers in the nets.
struct GoalTriggers {
    Collider& playerGoal;
    Collider& opponentGoal;
};

/// Adds the camera, the pitch in the chosen look, its borders and its goals.
GoalTriggers addTable(Scene& scene, const TableLayout& layout);

} // namespace thistlecap::soccer
