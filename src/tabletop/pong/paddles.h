#pragma once

#include "engine/scene/object.h"

namespace thistlecap::pong {

/// A person's paddle, whose three parts are its children. It moves while a finger is on a button.
class Paddle : public Component {
public:
    Paddle(int player, const Object& upButton, const Object& downButton);

private:
    void onFrame() override;

    int player_;
    const Object& upButton_;
    const Object& downButton_;
};

/// The computer's paddle: it stands at a share of the ball's height.
class CpuPaddle : public Component {
public:
    /// The shares of the keen paddle and of the lazy one.
    static constexpr float NPC = 0.45f;
    static constexpr float NPC1 = 0.25f;

    CpuPaddle(const Object& ball, float share) : ball_(ball), share_(share) {}

private:
    void onFrame() override { object().localPosition.y = share_ * ball_.localPosition.y; }

    const Object& ball_;
    float share_;
};

} // namespace thistlecap::pong
