#pragma once

#include "engine/core/signal.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace thistlecap::checkers {

/// Shows the board in perspective, where a drag beside it spins it, or from straight above.
/// Its object must be a canvas behind the world.
class CameraController : public Component {
public:
    explicit CameraController(Camera& camera);

    Signal<bool> stateChanged; ///< Tells whether the view is now the perspective one.

    /// Glides to the other view.
    void SetCameraState();
    /// Ends the spin, and turns the board back.
    void ResetCamera();

private:
    /// The camera looks down by `pitch` at a point `focus` before the centre of the board.
    struct Pose {
        float pitch;
        float distance;
        float focus;
    };
    static constexpr Pose perspectivePose{58, 8.1f, 1.05f};
    static constexpr Pose topDownPose{90, 9, 0};

    void onFrame() override;
    void onLateFrame() override { placeCamera(); }
    void onPointerDrag(const Pointer& pointer) override;
    void glideTo(Pose pose, float time);
    void placeCamera();

    Camera& camera_;
    bool perspective_ = true;
    Pose pose_ = perspectivePose;
    float yaw_ = 0;
    float valueToRotate_ = 0; // Degrees a frame.
    float topDownShare_ = 0;  // How far the field of view has gone towards that of the top view.
};

} // namespace thistlecap::checkers
