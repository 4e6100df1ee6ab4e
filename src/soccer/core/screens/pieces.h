#pragma once

#include "engine/scene/scene.h"
#include "soccer/core/match/game_manager.h"

// The things that move on a soccer table.
namespace thistlecap::soccer {

inline constexpr float discRadius = 1.1f;
inline constexpr float ballRadius = 0.6f;

/// Adds a disc that plays for the owner of `tag`: the CPU's, or a person's with the set's flick control.
/// Its children are "face" and "selectionCircle".
Object& addDisc(Scene& scene, GlobalGameManager& manager, const char* tag, Vec2 place);

Object& addBall(Scene& scene, GlobalGameManager& manager, Vec2 place);

} // namespace thistlecap::soccer
