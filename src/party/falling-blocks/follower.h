#pragma once

#include "engine/scene/object.h"

namespace thistlecap::falling_blocks {

/// Keeps a player's view at the height of their ball, as far as it may go: from `lowest` to `highest`.
class CameraPlayerFolewFall : public Component {
public:
    CameraPlayerFolewFall(Object& target, float lowest, float highest)
        : target_(target), lowest_(lowest), highest_(highest) {}

    bool aktfpsf = false; ///< Following is paused.

private:
    void onStep() override;
    void onLateFrame() override;

    Object& target_;
    float lowest_;
    float highest_;
    float lastStep_ = 0;
};

} // namespace thistlecap::falling_blocks
