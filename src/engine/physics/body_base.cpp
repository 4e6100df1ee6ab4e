/*
 * Refuses pushes that a body must not take.
 */
#include "engine/physics/body_base.h"

#include "engine/core/log.h"

namespace thistlecap {

bool BodyBase::yieldsTo(Vec3 push) const {
    // One bad component spoils the length, so a single test covers all three.
    const bool sound = std::isfinite(length(push));
    if (!sound)
        log::error("a push on {} is not a number", object().name);
    return sound && !kinematic_;
}

} // namespace thistlecap
