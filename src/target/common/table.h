#pragma once

#include "engine/physics/surface.h"
#include "engine/scene/scene.h"
#include "target/common/shooters.h"

// The table that the target games are played on, and what stands on it.
namespace thistlecap::target {

/// The playing surface, in the space of the table.
inline constexpr Rect field{.size = {30, 12.8f}};
inline constexpr float rimWidth = 0.42f;
inline constexpr float tableDepth = -0.5f; ///< The z of everything on it.

inline constexpr Surface cushion{.bounce = 0.8f, .friction = 0};

/// The drawing orders of the world, from the bottom up.
namespace order {
inline constexpr int surface = -10;
inline constexpr int markings = -8;
inline constexpr int selection = -5;
inline constexpr int obstacles = 0;
inline constexpr int pieces = 2;
} // namespace order

/// Adds the camera and a walled table that is still to be painted, both centred on `centreX`.
Object& addTable(Scene& scene, float centreX = 0);

/// Adds an unpainted wall, tagged as a border.
Object& addWall(Object& parent, Rect area, Surface surface = cushion);

/// How a piece slides.
struct Heft {
    float radius;
    float mass;
    float drag;
    float slowing; ///< The speed that the table's grip takes each second.
};

/// Adds an unpainted round piece that slides on the table.
Object& addPiece(Scene& scene, std::string name, Heft heft);

/// Makes a shooter's piece a player's: tags it, and gives it a selection circle and room for a finger.
void giveTo(int player, Shooter& shooter, float radius);

} // namespace thistlecap::target
