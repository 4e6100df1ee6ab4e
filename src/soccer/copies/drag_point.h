#pragma once

#include "engine/input/pointer.h"

namespace thistlecap::soccer {

/// A flick control that never shoots: it only keeps a drag point under the finger that pressed its object.
class playercontrollerBallChan : public Component {
public:
    explicit playercontrollerBallChan(Object& helperBegin) : helperBegin_(helperBegin) {}

private:
    void onPointerDrag(const Pointer& pointer) override {
        constexpr float zOffset = -0.5f;
        helperBegin_->setPosition(pointer.world(zOffset));
    }

    Ref<Object> helperBegin_;
};

} // namespace thistlecap::soccer
