#pragma once

#include "engine/scene/object.h"

namespace thistlecap::air_hockey {

/// Moves the camera between its views: 0 from a corner, 1 to 3 from behind player 1, and 4 from above.
class TableCamera : public Component {
public:
    static constexpr int overhead = 4;

    /// Goes to a view, gliding or at once. An unknown view keeps the old target.
    void SetCameraView(int view, bool smooth);
    /// Swoops in from behind player 1 to a view.
    void swoopTo(int view);
    /// Steps through the views 1 to 4.
    void nextView();

    int view() const { return cameraViewPrevious_; }

private:
    struct Pose {
        Vec3 position;
        Vec3 angles;
    };

    void onFrame() override;
    void take(Pose pose);

    Pose pose_{};
    Pose target_{};
    int cameraViewPrevious_ = overhead;
    bool camLerp_ = false;
};

} // namespace thistlecap::air_hockey
