#include "board/checkers/view/camera_controller.h"

#include "engine/animation/tween.h"
#include "engine/input/pointer.h"
#include "engine/render/stage.h"
#include "engine/scene/game_time.h"
#include "engine/widgets/touch_area.h"

namespace thistlecap::checkers {
namespace {

constexpr float Speed = 0.12f;     // Degrees of spin for each stage unit dragged.
constexpr float SpeedToStop = 3;   // The share of the spin that is lost in a second.
constexpr float cornerRoom = 0.3f; // How much further the camera stands from a board seen across a corner.
constexpr float standardFieldOfView = 56;

float aspect() {
    return stage().size.x / stage().size.y;
}

/// Widens as the screen narrows from 16:9.
float perspectiveFieldOfView() {
    const float widthShare = std::min(1.f, aspect() / (Stage::design.x / Stage::design.y));
    return standardFieldOfView * (2 - widthShare);
}

float topDownFieldOfView() {
    return aspect() > 1.3f && aspect() < 1.4f ? 65 : standardFieldOfView;
}

/// A camera's field of view spans the stage; this gives the one that spans `angle` over the whole screen.
float acrossStage(float angle) {
    return 2 * degrees(std::atan(std::tan(radians(angle / 2)) * Stage::design.y / stage().size.y));
}

} // namespace

CameraController::CameraController(Camera& camera) : camera_(camera) {
    object().add<TouchArea>();
    placeCamera();
}

void CameraController::onPointerDrag(const Pointer& pointer) {
    if (perspective_)
        valueToRotate_ = pointer.delta.x * (pointer.position.y > 0 ? -Speed : Speed);
}

void CameraController::onFrame() {
    if (gameTime().delta == 0)
        return;
    valueToRotate_ *= 1 - clamp01(gameTime().delta * SpeedToStop);
    yaw_ = std::remainder(yaw_ + valueToRotate_, 360.f);
}

void CameraController::SetCameraState() {
    perspective_ = !perspective_;
    glideTo(perspective_ ? perspectivePose : topDownPose, 0.5f);
    tween::stopAll(object());
    tween::field(*this, topDownShare_, perspective_ ? 0 : 1, 1);
    stateChanged(perspective_);
}

void CameraController::ResetCamera() {
    glideTo(perspectivePose, 0.2f);
}

void CameraController::glideTo(Pose pose, float time) {
    valueToRotate_ = 0;
    const auto write = [this, from = pose_, yaw = yaw_, pose](float t) {
        pose_ = {mix(from.pitch, pose.pitch, t), mix(from.distance, pose.distance, t),
                 mix(from.focus, pose.focus, t)};
        yaw_ = yaw * (1 - t);
    };
    tween::stopAll(camera_.object());
    tween::value(camera_.object(), 0, 1, time, write).ease(Ease::OutSine).ownedBy(*this);
}

void CameraController::placeCamera() {
    const Quat view = euler(pose_.pitch, yaw_, 0);
    const Vec3 focus = euler(0, yaw_, 0) * Vec3(0, 0, -pose_.focus);
    const float askew = std::sin(radians(2 * yaw_));
    camera_.object().localRotation = view;
    camera_.object().at(focus - view * Vec3(0, 0, pose_.distance * (1 + cornerRoom * askew * askew)));
    camera_.fieldOfView = acrossStage(mix(perspectiveFieldOfView(), topDownFieldOfView(), topDownShare_));
}

} // namespace thistlecap::checkers
