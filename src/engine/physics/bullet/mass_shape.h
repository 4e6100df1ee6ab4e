#pragma once

#include "engine/physics/bullet/part.h"
#include "engine/physics/sub_steps.h"

namespace thistlecap::bullet {

/// What an actor's parts add up to, in the frame of its object.
struct MassShape {
    /// What it turns about.
    btVector3 centre{0, 0, 0};
    /// For a mass of 1.
    btVector3 inertia{0.1f, 0.1f, 0.1f};
    /// Half the thickness of its thinnest part.
    float innerRadius = substeps::usualRadius;
    /// How far it reaches from the centre.
    float outerRadius = substeps::usualRadius;
    /// The same, without what looks alike however it is turned.
    float sweptRadius = 0;
};

/// Adds up the solid parts, or the triggers if there are no others. Only a dynamic actor turns about its
/// centre of mass; the rest turn about their object.
MassShape massShapeOf(std::vector<Part*> parts, bool dynamic);

} // namespace thistlecap::bullet
