#pragma once

#include "soccer/core/flick/aim_guide.h"
#include "tabletop/carrom/striker.h"

namespace thistlecap::carrom {

/// Shows the striker's pull with the soccer games' arrow; it never shoots. Its selection ring and the
/// arrow's size follow the turn state that the last Game2 soccer match left.
class playerControllerCarrom : public Component {
public:
    explicit playerControllerCarrom(const Striker1& striker);

private:
    void onFrame() override;

    const Striker1& striker_;
    Object& selectionCircle_;
    soccer::AimGuide& arrow_;
};

/// Keeps another object over its own.
class followCarromPlayer : public Component {
public:
    explicit followCarromPlayer(Object& Player) : follower_(Player) {}

private:
    void onFrame() override { follower_.at(Vec2(object().localPosition), -0.665f); }

    Object& follower_;
};

} // namespace thistlecap::carrom
