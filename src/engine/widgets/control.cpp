/*
 * Holds one bit for each finger, so that `released` fires when the last one leaves, not at each
 * lift.
 */
#include "engine/widgets/control.h"

namespace thistlecap {

void Control::onPointerDown(const Pointer& pointer) {
    if (!interactable)
        return;
    holders_ |= 1u << pointer.id;
    pressed();
}

void Control::onPointerUp(const Pointer& pointer) {
    if (!heldBy(pointer))
        return;
    holders_ &= ~(1u << pointer.id);
    if (!held())
        released();
}

// The bits are cleared first, so handlers of `released` find `held()` false.
void Control::letGo() {
    if (std::exchange(holders_, 0) != 0)
        released();
}

void Control::onDisable() {
    const bool beingDestroyed = enabled() && object().visible();
    if (std::exchange(holders_, 0) != 0 && !beingDestroyed)
        released();
}

} // namespace thistlecap
