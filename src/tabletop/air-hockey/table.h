#pragma once

#include "engine/scene/scene.h"
#include "tabletop/air-hockey/mallets.h"
#include "tabletop/air-hockey/table_camera.h"

namespace thistlecap::air_hockey {

/// What a match is played with.
struct Table {
    /// A player's mallet with its two drivers, and the goal that it defends.
    struct Side {
        MalletPlayerScript& human;
        MalletCpuScript& cpu;
        GoalScript& goal;
    };

    TableCamera& camera;
    PuckScript& puck;
    std::array<Side, 2> sides;
};

/// Builds the table with its pieces, its lights and its camera.
Table buildTable(Scene& scene);

} // namespace thistlecap::air_hockey
