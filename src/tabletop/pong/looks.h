#pragma once

#include "engine/render/line.h"
#include "engine/render/particles.h"
#include "tabletop/pong/ball.h"

namespace thistlecap::pong {

/// The colour of a pickup and of its effects.
Tint tintOf(Pickup pickup);

/// Shows the ball that its parent carries, and answers what happens to it with sparks and sound.
class BallLook : public Component {
public:
    explicit BallLook(Ball& ball);

private:
    void onLateFrame() override;
    void strike(Color color, const char* clip, float volume, float pitch);

    Ball& ball_;
    Object& topModel_;
    Trail& trail_;
    Particles& flames_;
};

/// A paddle with eyes that follow the ball. It squashes against the walls and recoils from a hit.
class PaddleLook : public Drawable {
public:
    PaddleLook(int player, float length, Ball& ball);

    void draw(Painter& painter) const override;

private:
    void onLateFrame() override;

    int player_;
    float length_;
    const Object& ball_;
    float lag_ = 0; // How far from its place it is drawn, as it glides home from the last point.
    bool placed_ = false;
    float recoil_ = 0;
};

/// The glow over one half of the court.
class SideLight : public Drawable {
public:
    explicit SideLight(int player) : player_(player) {}

    /// Lights it for a time.
    void flash(float duration) { left_ = duration; }
    void draw(Painter& painter) const override;

private:
    void onFrame() override;

    int player_;
    float left_ = 0;
};

} // namespace thistlecap::pong
