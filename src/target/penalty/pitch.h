#pragma once

#include "engine/render/drawable.h"
#include "engine/scene/scene.h"

namespace thistlecap::penalty {

inline constexpr Vec2 kickerSpot{-11, -0.19f};
inline constexpr Vec2 ballSpot{-6, 0};
inline constexpr Rect goalArea{{10.3f, 0}, {2.2f, 9.8f}}; ///< The net; its left edge is the goal line.
inline constexpr float ballRadius = 0.72f;

inline constexpr auto goalTag = "kale";
inline constexpr auto keeperTag = "kaleci";
inline constexpr auto ballTag = "tops";

/// The turf, the crowd and the goal, painted in the space of the world.
class Pitch : public Drawable {
public:
    static constexpr int backdrops = 7;

    int backdrop = backdrops - 1; ///< The last is the one that a match opens on.
    int goalOwner = 2;            ///< The player whose colour the goal has.
    bool cheering = false;        ///< The crowd jumps.

    /// Washes over the turf in a scorer's colour, for half a second.
    void flash(int player);

    void draw(Painter& painter) const override;

private:
    void paintTurf(Painter& painter) const;
    void paintCrowd(Painter& painter) const;
    void paintGoal(Painter& painter) const;

    Color wash_ = transparent;
};

/// Adds the table with its goal.
Pitch& addPitch(Scene& scene);

} // namespace thistlecap::penalty
