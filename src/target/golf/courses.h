#pragma once

#include "engine/core/math.h"

#include <vector>

namespace thistlecap::golf {

inline constexpr Vec2 tee{-11, 0};

enum class BumperColor { Yellow, Red, Orange, Blue };

/// What stands on one course, in the space of the table.
struct Layout {
    /// A straight rail.
    struct Wall {
        Vec2 from;
        Vec2 to;
    };
    struct Bumper {
        Vec2 place;
        BumperColor color;
    };
    /// Its tips must leave a ball's width free, or they would crush the ball against a wall.
    struct Propeller {
        Vec2 place;
        float reach;
        float speed; ///< Degrees a second, anticlockwise.
    };
    /// A blade that runs to and fro in a slot, which may have no length.
    struct Saw {
        Vec2 from;
        Vec2 to;
        float period = 4;
    };

    const char* name;
    Vec2 hole;
    std::vector<Wall> walls;
    std::vector<Bumper> bumpers;
    std::vector<Propeller> propellers;
    std::vector<Saw> saws;
};

/// Every course. Each can be holed in three of a lone player's shots.
const std::vector<Layout>& layouts();

} // namespace thistlecap::golf
