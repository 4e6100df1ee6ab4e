/*
 * Steers the camera by easing its current pose towards a target pose, a little on each frame.
 * SetCameraView picks the target, and every change of the current pose goes through take, so the
 * stored pose and the scene object agree.
 */
#include "tabletop/air-hockey/table_camera.h"

#include "engine/scene/game_time.h"

#include <array>

namespace thistlecap::air_hockey {

void TableCamera::SetCameraView(int view, bool smooth) {
    constexpr std::array<Pose, 5> views{{{{0.7f, 0.6f, -0.8f}, {45, 305, 0}},
                                         {{0, 0.33f, -1.6f}, {10, 0, 0}},
                                         {{0, 0.5f, -1.5f}, {30, 0, 0}},
                                         {{0, 1.1f, -1.5f}, {45, 0, 0}},
                                         {{0, 1.4f, 0}, {90, -90, 0}}}};
    cameraViewPrevious_ = view;
    camLerp_ = smooth;
    if (view >= 0 && view < std::ssize(views))
        target_ = views[view];
    // Such a cut leaves the distance to the target at zero, so onFrame then stays idle even if a
    // glide was asked for.
    if (!smooth || view == 0 || view == overhead)
        take(target_);
}

void TableCamera::swoopTo(int view) {
    take({{0, 1.5f, -3}, Vec3(0)});
    SetCameraView(view, true);
}

void TableCamera::nextView() {
    const int from = cameraViewPrevious_;
    // From 1 and 2 it glides on, while 3 to 4 and 4 to 1 (4 % 4 + 1) are cuts. View 0 is no part
    // of the round.
    if (from >= 1 && from <= overhead)
        SetCameraView(from % overhead + 1, from < 3);
}

void TableCamera::onFrame() {
    constexpr float arrived = 2e-3f; // About a pixel. A view at rest is much cheaper to draw.
    if (!camLerp_ || distance(pose_.position, target_.position) < arrived)
        return;
    const float delta = gameTime().delta;
    take({mix(pose_.position, target_.position, clamp01(3 * delta)),
          mix(pose_.angles, target_.angles, clamp01(5 * delta))});
}

void TableCamera::take(Pose pose) {
    pose_ = pose;
    object().at(pose.position).turned(pose.angles);
}

} // namespace thistlecap::air_hockey
