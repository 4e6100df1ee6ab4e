#pragma once

#include "engine/physics/body.h"
#include "engine/render/line.h"
#include "soccer/core/look/ball_face.h"
#include "soccer/core/match/game_manager.h"

namespace thistlecap::soccer {

/// The ball: reports goals, counts shots on goal, keeps off the borders and spins when it is kicked.
class BallManager : public Component {
public:
    /// Its object has a Body and a Trail. `face` is on a child, so that it alone shrinks and shakes.
    BallManager(GlobalGameManager& manager, BallFace& face);

    Signal<> reappeared; ///< It is back on its spot after sinking into a net.

    /// Stops it on a spot, whole again.
    void putBack(Vec3 spot);

private:
    void onFrame() override;
    void onStep() override;
    void onContactEnter(const Contact& contact) override;
    void onTriggerEnter(const Contact& contact) override;

    void checkForShootToGoal();
    void sink();
    Routine fakeRotation();

    Ref<GlobalGameManager> manager_;
    Ref<BallFace> face_;
    Ref<Body> body_;
    Ref<Trail> trail_;
    RoutineHandle spin_;
    bool sunk_ = false;
};

} // namespace thistlecap::soccer
