#include "engine/widgets/button.h"

namespace thistlecap {

void Button::click() {
    if (!active() || !interactable)
        return;
    activate();
    clicked();
}

void Button::onPointerUp(const Pointer& pointer) {
    // A finger that came down while the button was off must not click when it lifts.
    liftedHolder_ = heldBy(pointer);
    Control::onPointerUp(pointer);
}

void Button::onPointerClick(const Pointer&) {
    if (std::exchange(liftedHolder_, false))
        click();
}

} // namespace thistlecap
