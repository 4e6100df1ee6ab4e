/*
 * Brings a collider's fields and transform into the simulation, in two stages. `refresh` compares
 * them with the last known state and notes what differs; `measureOffset` then turns that into an
 * offset from the actor, so it needs `actor` set and `placed` up to date.
 */
#include "engine/physics/box2d/part.h"

#include "engine/physics/box2d/actor.h"
#include "engine/physics/box2d/convert.h"

namespace thistlecap::box2d {

Part::Part(Collider2D& collider)
    : collider(collider), shape(collider.outline(), Vec3(1)), watch_(collider.object()) {
    offset.SetIdentity();
}

Part::~Part() = default;

void Part::refresh() {
    // The exchange stands left of `||` so that it always runs, while a change not yet dealt with
    // stays noted.
    remade = std::exchange(trigger, collider.trigger) != collider.trigger || remade;
    if (!watch_.update() && collider.outline() == outline_ && collider.centre == centre_)
        return;
    outline_ = collider.outline();
    centre_ = collider.centre;
    if (const Shape scaled(outline_, watch_.pose().scale); !scaled.like(shape)) {
        shape = scaled;
        remade = true;
    }
    placed = toBox2d(watch_.pose(), centre_);
    displaced = true;
}

void Part::measureOffset() {
    constexpr float tolerance = 1e-3f;
    const b2Transform measured = b2MulT(toBox2d(actor->link().pose()), placed);
    const float error =
        b2Distance(measured.p, offset.p) + b2Distance(measured.q.GetXAxis(), offset.q.GetXAxis());
    // A small error leaves `offset` as it was last fitted, so slow drift adds up until it passes
    // the tolerance.
    if (std::exchange(remade, false) || error > tolerance) {
        offset = measured;
        actor->refit(*this);
    }
}

b2Transform Part::pose() const {
    return b2Mul(actor->rigid().GetTransform(), offset);
}

} // namespace thistlecap::box2d
