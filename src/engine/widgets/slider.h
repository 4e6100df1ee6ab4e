#pragma once

#include "engine/widgets/control.h"

namespace thistlecap {

/// A value that is set by pressing or dragging along the local x axis. Turn the object for an upright one.
class Slider : public Control {
public:
    explicit Slider(Vec2 size, float min = 0, float max = 1, float value = 0);

    float min;
    float max;
    bool wholeNumbers = false;
    float travel; ///< The length from `min` to `max`; at first the width less the height, to fit a knob.
    Signal<float> changed; ///< Fires on every change, by a finger or by `set`.

    float value() const { return value_; }
    /// Sets the value, held within the range and rounded if `wholeNumbers`.
    void set(float value);
    /// The value as a share of the range, 0 to 1.
    float fraction() const { return progressBetween(min, max, value_); }
    /// The local x at which the knob belongs.
    float knobX() const { return (fraction() - 0.5f) * travel; }

private:
    void onPointerDown(const Pointer& pointer) override;
    void onPointerDrag(const Pointer& pointer) override;

    float value_ = 0;
};

} // namespace thistlecap
