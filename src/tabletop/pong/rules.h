#pragma once

#include "engine/core/math.h"

#include <array>
#include <string_view>

namespace thistlecap::pong {

// The middle of the ball turns at the wall lines, and scores beyond the goal line.
inline constexpr float topWallLine = 6.46f;
inline constexpr float bottomWallLine = -4.44f;
inline constexpr float goalLine = 15;
inline constexpr float paddleColumn = 8;
inline constexpr float ballRadius = 0.379035f;

/// The part of the court that shows.
inline constexpr Rect court{{0, (topWallLine + bottomWallLine) / 2},
                            {19.2f, topWallLine - bottomWallLine + 2 * ballRadius}};

/// The sign of x on the side of player 1 or 2.
constexpr float sideOf(int player) {
    return player == 1 ? -1 : 1;
}

/// How a part of a paddle sends the ball back: at a vertical speed from `low` to `high`.
struct Bounce {
    std::string_view tag;
    int player;
    int low;
    int high;
};
inline constexpr std::array<Bounce, 7> bounces{{{"Player1Top", 1, 3, 4},
                                                {"Player1Middle", 1, -2, 1},
                                                {"Player1Bottom", 1, -4, -3},
                                                {"Player2Top", 2, 3, 4},
                                                {"Player2Middle", 2, -2, 1},
                                                {"Player2Bottom", 2, -4, -3},
                                                {"NPC", 2, -5, 4}}};

/// The ball takes on `speed` after a further `wait` in seconds.
struct RampStep {
    float wait;
    int speed;
    bool late; ///< From here on, a fire that ends sets a speed of its own.
};
inline constexpr std::array<RampStep, 5> speedRamp{
    {{2.5f, 12, false}, {5, 15, false}, {5, 17, false}, {5, 25, true}, {15, 30, true}}};

enum class Pickup { Fire, Grow, Shrink };
/// The names of their objects, in that order.
inline constexpr std::array<const char*, 3> pickupNames{"Ates", "Buyume", "Kuculme"};

} // namespace thistlecap::pong
