#include "party/falling-blocks/follower.h"

#include "engine/scene/game_time.h"

namespace thistlecap::falling_blocks {

void CameraPlayerFolewFall::onStep() {
    constexpr float smoothSpeed = 0.125f;
    const float goal = std::clamp(target_.position().y, lowest_, highest_);
    lastStep_ = aktfpsf ? 0 : (goal - object().position().y) * smoothSpeed;
    object().move({0, lastStep_, 0});
}

// It moves in steps, as bodies do, so it is drawn part of the way through its last one, as they are.
void CameraPlayerFolewFall::onLateFrame() {
    object().smoothing.offset.y = -lastStep_ * (1 - gameTime().stepFraction);
}

} // namespace thistlecap::falling_blocks
