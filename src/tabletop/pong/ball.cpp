/*
 * Moves the ball by hand, without physics forces: a fixed direction and a speed along x, and a
 * random speed along y that is drawn anew at each bounce. A timed ramp and the Fire pickup both
 * set the speed along x, so the ramp yields while Fire lasts. Walls and goals are tested by
 * position, paddles and pickups by trigger contacts. Others learn of all this through the signals.
 */
#include "tabletop/pong/ball.h"

#include "engine/core/random.h"
#include "engine/physics/contact.h"
#include "engine/scene/game_time.h"
#include "engine/store/store.h"
#include "tabletop/pong/keys.h"

namespace thistlecap::pong {

Vec2 Ball::velocity() const {
    return {ballhiziverme_ ? direction_ * static_cast<float>(tophizi_) : 0, vertSpeed_};
}

void Ball::onCreate() {
    object().at(0, 1).scaled(ballRadius);
    // Towards +x if player 1 scored last, where player 2 defends; otherwise, also when nobody has
    // scored yet, towards -x.
    direction_ = store().getInt(lastScorerKey) == 1 ? 1 : -1;
    after(0.1f, [this] { ballhiziverme_ = true; });
    run(gatherSpeed());
}

Routine Ball::gatherSpeed() {
    for (const RampStep& step : speedRamp) {
        co_await seconds(step.wait);
        // The step is dropped, not put off: neither its speed nor its late flag is taken over, and
        // the next wait begins at once.
        if (under(Pickup::Fire))
            continue;
        tophizi_ = step.speed;
        hizdongu_ = step.late;
    }
}

void Ball::onFrame() {
    // While time stands still, a ball beyond a wall line would otherwise draw a new speed on each
    // frame.
    if (gameTime().delta == 0)
        return;
    object().move(Vec3(velocity() * gameTime().delta, 0));
    const Vec3 place = object().localPosition;
    if (ballhiziverme_ && std::abs(place.x) > goalLine) {
        // Ends the motion along x and makes sure that a point is scored only once. The ball goes
        // on moving along y.
        ballhiziverme_ = false;
        scored(place.x > 0 ? 1 : 2);
    }
    if (place.y > topWallLine)
        bounceOffWall(-1);
    else if (place.y < bottomWallLine)
        bounceOffWall(1);
}

void Ball::bounceOffWall(float away) {
    // The ball may need several frames to get back inside the line. Only the first finds it moving
    // outwards: at the top wall 8 * -1 is below zero, but after the bounce -9 * -1 is not.
    const bool arriving = vertSpeed_ * away <= 0;
    vertSpeed_ = away * static_cast<float>(rng().between(7, 11));
    if (arriving)
        hitWall();
}

void Ball::bounceOffPaddle(const Bounce& bounce) {
    vertSpeed_ = static_cast<float>(rng().between(bounce.low, bounce.high));
    // It may touch two parts of a paddle, which is still one hit.
    const float away = -sideOf(bounce.player);
    if (std::exchange(direction_, away) != away)
        hitPaddle(bounce.player);
}

void Ball::onTriggerEnter(const Contact& contact) {
    for (const Bounce& bounce : bounces)
        if (contact.other.tag == bounce.tag)
            bounceOffPaddle(bounce);
    for (std::size_t i = 0; i < pickupNames.size(); ++i) {
        // A pickup whose own effect still lasts is left lying.
        if (contact.other.name == pickupNames[i] && !effects_[i]) {
            contact.other.hide();
            run(enjoy(static_cast<Pickup>(i)));
        }
    }
}

Routine Ball::enjoy(Pickup pickup) {
    constexpr int fireSpeed = 35;
    constexpr float grownRadius = 0.7f;
    constexpr float shrunkRadius = 0.2f;
    bool& lasting = effects_[static_cast<std::size_t>(pickup)];
    lasting = true;
    if (pickup == Pickup::Fire)
        tophizi_ = fireSpeed;
    else
        object().scaled(pickup == Pickup::Grow ? grownRadius : shrunkRadius);
    took(pickup);

    co_await seconds(5);
    lasting = false;
    if (pickup != Pickup::Fire)
        object().scaled(ballRadius);
    else if (hizdongu_) // Before that, the fire's speed lingers until the ramp's next step.
        tophizi_ = rng().between(21, 30);
}

} // namespace thistlecap::pong
