// The board's layout and art, in stage units.
#pragma once

#include "board/ludo/rules.h"
#include "engine/scene/object.h"
#include "ui/theme.h"

namespace thistlecap::ludo {

inline constexpr float blockSize = 67;
inline constexpr float boardSize = 15 * blockSize;

constexpr Tint tintOf(Colour colour) {
    return std::array{ui::red, ui::blue, ui::green, ui::yellow}[colour];
}

constexpr const char* nameOf(Colour colour) {
    return std::array{"Red", "Blue", "Green", "Yellow"}[colour];
}

/// The signs of x and y in a colour's corner.
constexpr Vec2 cornerOf(Colour colour) {
    return {colour == Red || colour == Blue ? -1 : 1, colour == Red || colour == Yellow ? -1 : 1};
}

/// Where a piece stands after so many steps.
Vec2 placeOf(Piece piece, int steps);

/// Adds the yards, the ring, the safe columns and the houses.
void addBoard(Object& canvas);

} // namespace thistlecap::ludo
