#include "engine/physics/bullet/mass_shape.h"

#include "engine/physics/bullet/convert.h"

namespace thistlecap::bullet {
namespace {

/// Roughly: it only shares the mass out among the parts.
float volumeOf(const Part& part) {
    const btVector3 half = part.shape.ownExtent().half();
    return std::max(half.x() * half.y() * half.z(), 1e-9f);
}

btVector3 centreOf(const Part& part) {
    return part.offset * part.shape.ownExtent().centre();
}

/// The inertia of a mass of 1 whose squared distance from the centre is, on average, `squares` along each
/// axis.
btVector3 inertiaOf(const btVector3& squares) {
    return {squares.y() + squares.z(), squares.x() + squares.z(), squares.x() + squares.y()};
}

/// About its own centre and the actor's axes, for a mass of 1.
btVector3 inertiaOf(const Part& part) {
    const btVector3 half = part.shape.ownExtent().half();
    btVector3 own = inertiaOf(half * half / 3);
    if (part.shape.convex())
        part.shape.get()->calculateLocalInertia(1, own);
    const btMatrix3x3& basis = part.offset.getBasis();
    return own.dot3(basis[0] * basis[0], basis[1] * basis[1], basis[2] * basis[2]);
}

} // namespace

MassShape massShapeOf(std::vector<Part*> parts, bool dynamic) {
    const auto isTrigger = [](const Part* part) { return part->trigger; };
    if (parts.empty())
        return {};
    if (!std::all_of(parts.begin(), parts.end(), isTrigger))
        std::erase_if(parts, isTrigger);

    MassShape sum{.inertia = zero, .innerRadius = BT_LARGE_FLOAT, .outerRadius = 0};
    float volume = 0;
    for (const Part* part : parts)
        volume += volumeOf(*part);
    if (dynamic)
        for (const Part* part : parts)
            sum.centre += centreOf(*part) * (volumeOf(*part) / volume);

    for (const Part* part : parts) {
        const btVector3 half = part->shape.ownExtent().half();
        const btVector3 arm = centreOf(*part) - sum.centre;
        const bool ball = part->shape.is(Geometry::Kind::Sphere);
        sum.inertia += (inertiaOf(*part) + inertiaOf(arm * arm)) * (volumeOf(*part) / volume);
        sum.innerRadius = std::min(sum.innerRadius, std::max(half[half.minAxis()], substeps::thinnest));
        sum.outerRadius = std::max(sum.outerRadius, arm.length() + (ball ? half.x() : half.length()));
        sum.sweptRadius = std::max(sum.sweptRadius, arm.length() + (ball ? 0 : half.length()));
    }
    return sum;
}

} // namespace thistlecap::bullet
