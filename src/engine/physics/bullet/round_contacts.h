#pragma once

#include "engine/physics/bullet/pair.h"

#include <optional>

namespace thistlecap::bullet {

/// The ways in which at least one of two things can move: 1 for each of the world's axes that is free, else
/// 0.
struct Freedom {
    btVector3 along;
    btVector3 about;
};

/// The nearest point of a ball and a ball, box or cylinder, or of a disc and a level box or disc; empty for
/// other pairs. Bullet's general search gets their normals only roughly, which shows in every rebound, and it
/// would part thin discs along their frozen axis.
std::optional<Point> roundContact(Placed a, Placed b, const Freedom& freedom);

} // namespace thistlecap::bullet
