#pragma once

#include "engine/scene/object.h"
#include "tabletop/pong/rules.h"

namespace thistlecap::pong {

/// The ball of one point: it is served towards who lost the last, and gathers speed.
class Ball : public Component {
public:
    Signal<> hitWall;
    Signal<int> hitPaddle; ///< With the paddle's player.
    Signal<Pickup> took;
    Signal<int> scored; ///< With the player who wins the point.

    /// Units a second along x and y.
    Vec2 velocity() const;
    /// True while a pickup's effect lasts.
    bool under(Pickup pickup) const { return effects_[static_cast<std::size_t>(pickup)]; }

private:
    void onCreate() override;
    void onFrame() override;
    void onTriggerEnter(const Contact& contact) override;

    Routine gatherSpeed();
    Routine enjoy(Pickup pickup);
    void bounceOffWall(float away);
    void bounceOffPaddle(const Bounce& bounce);

    int tophizi_ = 7; // The speed along x.
    float direction_ = -1;
    float vertSpeed_ = 0;
    bool ballhiziverme_ = false; // It may move along x.
    bool hizdongu_ = false;      // The ramp has reached a late step.
    std::array<bool, pickupNames.size()> effects_{};
};

} // namespace thistlecap::pong
