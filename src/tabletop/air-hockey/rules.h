#pragma once

#include "engine/core/math.h"

#include <array>
#include <optional>
#include <span>

namespace thistlecap::air_hockey {

// The rink lies in the x-z plane, with player 1 at negative z. Its points are written (x, z).
inline constexpr Vec2 rinkHalf{0.54f, 1.12f};
inline constexpr float cornerRadius = 0.2f;
inline constexpr float goalHalfWidth = 0.23f;
inline constexpr float goalDepth = 0.16f;
inline constexpr float puckRadius = 0.06f;
inline constexpr float malletRadius = 0.09f;

/// A place in the world as a point of the rink, and the reverse.
inline Vec2 onRink(Vec3 place) {
    return {place.x, place.z};
}
inline Vec3 inWorld(Vec2 point, float height = 0) {
    return {point.x, height, point.y};
}

/// The sign of z on the half of player 1 or 2.
constexpr float endOf(int player) {
    return player == 1 ? -1 : 1;
}

/// The nearest point at which a disc lies wholly inside the rim.
Vec2 insideRim(Vec2 point, float radius);
/// The same for the puck, which may also lie in a goal.
Vec2 puckKeptOnTable(Vec2 point);

/// A mallet's own frame: x runs from -0.5 to 0.5 across the table, and z from `back`, at the
/// mallet's own goal, to 0.5 at the centre line.
class Zone {
public:
    static constexpr Vec2 spawnPosition{0, -0.25f};

    Zone(int player, float back);

    Vec2 toRink(Vec2 local) const { return origin_ + local * scale_; }
    Vec2 toLocal(Vec2 point) const { return (point - origin_) / scale_; }

private:
    Vec2 scale_;
    Vec2 origin_;
};

/// How far back a person's mallet reaches in its zone.
inline constexpr float humanBack = -0.75f;
/// Where in its zone a person's mallet goes for a target there.
Vec2 humanReach(Vec2 target);

enum class GameMode { OnePlayer, TwoPlayers };

/// How the puck and the mallets feel.
struct Preset {
    const char* name;
    float maxVelocity;
    std::optional<float> puckMass; ///< If empty, the mass stays as it is.
    float puckDrag;
    float puckBounce;
    float malletBounce;
    float targetSpeed; ///< Only shown, in the debug window.
};
inline constexpr std::array<Preset, 3> presets{{{"arcade", 3, {}, 0, 0.9f, 0.7f, 15},
                                                {"balanced", 4.15f, 0.03f, 0.1f, 0.85f, 0.6f, 100},
                                                {"simulation", 12, 0.06f, 0.5f, 0.8f, 0.5f, 35}}};

/// The level after a check of `experience` against the thresholds; several may be gained at once.
int levelAfterCheck(int level, int experience, std::span<const int> levelling);

} // namespace thistlecap::air_hockey
