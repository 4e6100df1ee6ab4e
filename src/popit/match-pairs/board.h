#pragma once

#include "engine/core/math.h"
#include "engine/scene/game_time.h"

// The board lies in the x-z plane and is seen from straight above; a unit is 100 on the stage.
namespace thistlecap::match_pairs {

inline constexpr const char* playersKey = "MatchKisiSayisi";
inline constexpr const char* finishKey = "matchpairsFinish"; ///< 1 once a tray has won.

inline constexpr const char* postName = "direk";
inline constexpr int pairsToWin = 6;

inline constexpr float floorHeight = 20;
inline constexpr float dragHeight = 21.5f;
/// Turns a flat thing to lie on the board, or a camera to look down on it.
inline constexpr Vec3 facingDown{90, 0, 0};

/// The point of the world over a place of the board, as the screen shows it.
inline Vec3 above(Vec2 place, float height) {
    return {place.x, height, place.y};
}

/// One frame of an approach that covers `rate` times what is left each second.
inline Vec3 approach(Vec3 from, Vec3 to, float rate) {
    return mix(from, to, std::min(1.f, rate * gameTime().delta));
}

} // namespace thistlecap::match_pairs
