#pragma once

#include "engine/physics/bullet/pair.h"

#include <optional>

namespace thistlecap::bullet {

/// The nearest point of a ball and a ball, box or cylinder, or of two discs that slide in one plane; empty
/// for other pairs. Bullet's general search gets their normals only roughly, which shows in every rebound,
/// and it would part thin discs along their frozen axis. `freedom` is 1 along the axes on which either can
/// move.
std::optional<Point> roundContact(Placed a, Placed b, const btVector3& freedom);

} // namespace thistlecap::bullet
