#pragma once

#include "engine/widgets/button.h"

namespace thistlecap {

/// Lets at most one of the toggles below its object be on.
class ToggleGroup : public Component {
public:
    bool allowAllOff = false; ///< If false, a tap on the toggle that is on leaves it on.
};

/// A button that is on or off.
class Toggle : public Button {
public:
    explicit Toggle(TouchShape shape, bool on = false) : Button(shape), on_(on) {}

    Signal<bool> changed; ///< Fires on every change, by a tap, by its group or by `set`.

    bool isOn() const { return on_; }
    /// Switches it. Switching it on first switches the rest of its group off.
    void set(bool on);

private:
    void activate() override;

    bool on_;
};

} // namespace thistlecap
