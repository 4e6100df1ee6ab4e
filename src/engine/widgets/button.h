#pragma once

#include "engine/widgets/control.h"

namespace thistlecap {

/// Something to tap: `object.add<Button>(Vec2(300, 120), onClick)`, or with a radius for a round one.
/// `pressed`, `released`, `held()` and `interactable` come from Control.
class Button : public Control {
public:
    explicit Button(TouchShape shape, Action onClick = {}) : Control(shape) {
        clicked.add(std::move(onClick));
    }

    Signal<> clicked; ///< A finger that pressed it lifted over it.

    /// Does what a tap does, if it is active and interactable. For keys and for players that the computer
    /// plays.
    void click();

protected:
    /// What a kind of button does on a click, before `clicked` fires.
    virtual void activate() {}

    void onPointerUp(const Pointer& pointer) override;
    void onPointerClick(const Pointer& pointer) override;

private:
    bool liftedHolder_ = false;
};

} // namespace thistlecap
