// The board's layout and art, in stage units.
#pragma once

#include "board/snakes/rules.h"
#include "engine/scene/object.h"
#include "ui/theme.h"

namespace thistlecap::snakes {

inline constexpr Vec2 blockSize{114, 99};

constexpr Tint tintOf(int colour) {
    return std::array{ui::red, ui::green, ui::blue, ui::yellow}[colour];
}

constexpr const char* nameOf(int colour) {
    return std::array{"Red", "Green", "Blue", "Yellow"}[colour];
}

/// What a colour's player is called on the board, on its card and in the result: "P1" to "P4", or against the
/// computer "You" for the person's red and "CPU" for green.
constexpr const char* sideName(int colour, bool againstComputer) {
    if (againstComputer)
        return colour == Red ? "You" : "CPU";
    return std::array{"P1", "P2", "P3", "P4"}[colour];
}

/// The centre of a block. Block 0 is the mat on which the tokens wait.
Vec2 blockPlace(int block);

/// The points of a snake's body, from head to tail.
std::vector<Vec2> snakePath(Jump snake);

/// Adds the blocks, the ladders and the snakes.
void addBoard(Object& canvas);

} // namespace thistlecap::snakes
