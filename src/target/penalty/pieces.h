#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/scene/scene.h"
#include "soccer/core/look/ball_face.h"
#include "soccer/core/pieces/contact_effects.h"
#include "target/common/shooters.h"

namespace thistlecap::penalty {

/// Goal scored: the ball, which stops in the net and bursts, and rings off the posts and the keeper.
class Golgirdi : public Component {
public:
    explicit Golgirdi(soccer::BallFace& face) : face_(face), body_(*object().get<Body>()) {}

    Signal<> scored;

    /// True from a goal until the ball is back on the spot.
    bool gololdu() const { return gololdu_; }
    /// Stops it where it is, so that it cannot score.
    void freeze() { body_.setKinematic(true); }
    void returnToSpot();

private:
    void onFrame() override;
    void onStep() override;
    void onContactEnter(const Contact& contact) override;
    void onTriggerEnter(const Contact& contact) override;
    Routine GolgirdiTopPatladi();

    soccer::BallFace& face_;
    Body& body_;
    bool gololdu_ = false;
};

/// A kicker's contacts: their sounds, and the spin of its top.
class playerColliderManagerGame1 : public Component {
public:
    explicit playerColliderManagerGame1(soccer::Twirl& donenalan) : donenalan_(donenalan) {}

    Signal<> topadeydi; ///< It has touched the ball.

private:
    void onContactEnter(const Contact& contact) override;
    void PlaySfx(const Clip& clip);

    soccer::Twirl& donenalan_;
    AudioSource& source_ = object().add<AudioSource>(Clip(), 0.7f);
};

/// A player's disc.
struct Kicker {
    target::playerControllerGame1& flick;
    playerColliderManagerGame1& contacts;
};

Golgirdi& addBall(Scene& scene);

/// Adds a player's disc, hidden until their turn.
Kicker addKicker(Scene& scene, int player);

} // namespace thistlecap::penalty
