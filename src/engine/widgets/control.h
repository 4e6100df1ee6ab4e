#pragma once

#include "engine/input/pointer.h"
#include "engine/widgets/touch_area.h"

namespace thistlecap {

/// What buttons and sliders share: a TouchArea of their own, and the fingers that hold it.
class Control : public Component {
public:
    bool interactable = true; ///< If false it does not react, but still shields what lies behind it.
    Signal<> pressed;         ///< A finger came down on it.
    Signal<> released; ///< The last finger let go or was cancelled, or it was hidden or disabled while held.

    /// True while a finger that came down on it is down.
    bool held() const { return holders_ != 0; }
    /// Interactable and enabled.
    bool usable() const { return interactable && enabled(); }
    /// Where it can be touched.
    TouchArea& area() const { return *area_; }
    /// Lets go of the fingers that hold it, for a control whose meaning changed under them: their lifting
    /// clicks nothing, and a new press is needed.
    void letGo();

protected:
    explicit Control(TouchShape shape) : area_(object().add<TouchArea>(shape)) {}

    /// Whether this pointer is one of those that hold it.
    bool heldBy(const Pointer& pointer) const { return (holders_ >> pointer.id & 1) != 0; }

    void onPointerDown(const Pointer& pointer) override;
    void onPointerUp(const Pointer& pointer) override;
    void onDisable() override;

private:
    Ref<TouchArea> area_;
    unsigned holders_ = 0; // One bit for each finger id.
};

} // namespace thistlecap
