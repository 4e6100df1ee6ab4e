#pragma once

#include "engine/scene/object.h"

namespace thistlecap::falling_blocks {

/// Keeps a player's view at the height of their ball.
class CameraPlayerFolewFall : public Component {
public:
    explicit CameraPlayerFolewFall(Object& target) : target_(target) {}

    bool aktfpsf = false; ///< Following is paused.

private:
    void onStep() override;
    void onLateFrame() override;

    Object& target_;
    float lastStep_ = 0;
};

} // namespace thistlecap::falling_blocks
