/*
 * Turns a finger's place along the local x axis into a value; a press jumps straight there because
 * it also counts as a first drag.
 */
#include "engine/widgets/slider.h"

namespace thistlecap {

Slider::Slider(Vec2 size, float min, float max, float value)
    : Control(size), min(min), max(max), travel(size.x > size.y ? size.x - size.y : size.x) {
    area().grabDistance = 0; // It keeps its drags, even inside a scroll view.
    set(value);
}

void Slider::set(float value) {
    value = std::clamp(wholeNumbers ? std::round(value) : value, std::min(min, max), std::max(min, max));
    // The value is stored before `changed` fires, so a listener already reads the new one and may
    // set it again without a loop.
    if (std::exchange(value_, value) != value)
        changed(value);
}

void Slider::onPointerDown(const Pointer& pointer) {
    Control::onPointerDown(pointer);
    onPointerDrag(pointer);
}

void Slider::onPointerDrag(const Pointer& pointer) {
    if (interactable && heldBy(pointer))
        set(mix(min, max, progressBetween(-travel / 2, travel / 2, pointer.localTo(object()).x)));
}

} // namespace thistlecap
