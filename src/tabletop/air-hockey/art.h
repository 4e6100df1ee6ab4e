#pragma once

#include "engine/render/mesh.h"
#include "engine/render/painter.h"

namespace thistlecap::air_hockey {

/// Paints the playing surface, with the rink's z as y.
void paintRink(Painter& painter);

/// The two rails that run from goal to goal.
Mesh rimMesh();
/// The box over a goal, about the middle of its back wall, open towards -z.
Mesh hoodMesh(Tint tint);
Mesh malletMesh(Tint tint);
Mesh puckMesh();

} // namespace thistlecap::air_hockey
