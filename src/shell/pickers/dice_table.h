#pragma once

#include "engine/render/painter.h"
#include "engine/scene/scene.h"

namespace thistlecap::shell {

/// The felt tray that the die rolls in, closed on all sides by unseen walls.
Object& addDiceTray(Scene& scene);
/// Makes an object into the die.
void buildDie(Object& die);
/// Paints one face of the die flat, about the origin.
void paintDieFace(Painter& painter, int pips, float width);

} // namespace thistlecap::shell
