#pragma once

#include "engine/physics/body.h"
#include "engine/physics/bullet/part.h"

// Questions about the parts where their transforms have them now. Directions have length 1, or 0 and meet
// nothing.
namespace thistlecap::bullet {

/// Every hit, the nearest first.
std::vector<Hit> raycast(const Parts& parts, const Ray& ray, float range, Layers among);
std::vector<Collider*> overlapSphere(const Parts& parts, Vec3 centre, float radius, Layers among);
std::optional<Hit> sweep(const Parts& parts, const Body& body, Vec3 direction, float range);

} // namespace thistlecap::bullet
