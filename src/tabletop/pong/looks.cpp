/*
 * Draws the ball, the paddles and the side lights, and adds the bursts and sounds to the ball's
 * signals. None of it changes play: the looks read positions and effects, and offset or scale only
 * what is drawn. Ball and paddle looks update late in the frame, and the heights of the paddles
 * are shared across scenes so that a new point begins without a jump.
 */
#include "tabletop/pong/looks.h"

#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_time.h"
#include "ui/effects.h"
#include "ui/paint.h"
#include "ui/sound.h"

namespace thistlecap::pong {
namespace {

constexpr Tint flame{rgb(0xFF8A3D), rgb(0xD1561A)};

/// Where the paddles were last drawn, so that the next point's scene can take over from there.
struct LastHeights {
    // Indexed by player less one; empty until that player's paddle has been seen for the first
    // time.
    std::array<std::optional<float>, 2> ofPlayer;
};

ParticleStyle flames() {
    return {.colors = {flame.top, ui::yellow.top, ui::red.top},
            .life = {0.15f, 0.35f},
            .size = {1, 2},
            .speed = {1, 6}};
}

} // namespace

Tint tintOf(Pickup pickup) {
    // Indexed by the value of Pickup, so the order must follow the enum, as must that of the clips
    // in BallLook.
    return std::array{flame, ui::green, ui::thistle}[static_cast<std::size_t>(pickup)];
}

BallLook::BallLook(Ball& ball)
    : ball_(ball), topModel_(object().child("model")), trail_(object().add<Trail>(0.f, 0.16f)),
      flames_(object().add<Particles>(flames(), false)) {
    topModel_.scaled(0).add<Sprite>(Picture("common/smiling-ball", ui::yellow), 2.4f).order = 2;
    tween::scale(topModel_, 1, 0.3f).ease(Ease::OutBack);

    ball.hitWall.add([this] { strike(ui::cream.top, "common/wall", 0.3f, 1); });
    ball.hitPaddle.add([this](int player) {
        // The pitch tells by ear which side has hit the ball.
        strike(ui::playerTint(player).light(), "common/knock", 0.4f, player == 1 ? 1.5f : 1.2f);
        tween::punchRotation(topModel_, {0, 0, 25}, 2, 1);
    });
    ball.took.add([this](Pickup pickup) {
        const std::array clips{"common/launch", "common/power-up", "common/zap"};
        strike(tintOf(pickup).top, clips[static_cast<std::size_t>(pickup)], 0.7f, 1);
    });
}

void BallLook::strike(Color color, const char* clip, float volume, float pitch) {
    // After a goal the ball goes on bouncing between the walls out of sight; those hits must be
    // neither seen nor heard.
    if (!object().shown())
        return;
    ui::burst(stagePosition(object()), color, 80);
    ui::playEffect(clip, volume, pitch);
}

void BallLook::onLateFrame() {
    Color tail = ui::yellow.light();
    // The last effect that lasts gives the colour, so Fire covers Grow, and Grow covers Shrink.
    for (const Pickup pickup : {Pickup::Shrink, Pickup::Grow, Pickup::Fire})
        if (ball_.under(pickup))
            tail = tintOf(pickup).top;
    trail_.color = tail.withAlpha(0.6f);
    // Follows the scale in the world, so the tail narrows with pickups and as the ball drops away.
    trail_.width = 1.7f * object().scale().x;
    if (ball_.under(Pickup::Fire) && gameTime().delta > 0)
        flames_.emit(2);

    // The goal line lies out of sight: the ball drops into the gutter at the court's end.
    const float room = court.max().x - std::abs(object().position().x);
    // Full size with 0.5 or more of room, half size at 0.15, and hidden from 0.2 beyond the
    // court's end.
    object().scaled(progressBetween(-0.2f, 0.5f, room)).setShown(room > -0.2f);
}

PaddleLook::PaddleLook(int player, float length, Ball& ball)
    : player_(player), length_(length), ball_(ball.object()) {
    ball.hitPaddle.add([this](int hitter) {
        // Both paddles hear every hit.
        if (hitter != player_)
            return;
        recoil_ = 1;
        // OutBack overshoots zero, so the paddle swings a little past its place before it settles.
        tween::field(*this, recoil_, 0.f, 0.3f).ease(Ease::OutBack);
    });
}

void PaddleLook::onLateFrame() {
    const float height = object().localPosition.y;
    std::optional<float>& last = shared<LastHeights>().ofPlayer[player_ - 1];
    if (!std::exchange(placed_, true)) {
        // If the paddle was last drawn at 2 and now stands at 0, it starts with a lag of 2 and
        // glides home in a quarter of a second. The collider is not delayed.
        lag_ = last.value_or(height) - height;
        tween::field(*this, lag_, 0.f, 0.25f);
    }
    // `last` refers to the shared record, so this stores the height as drawn for the next scene.
    last = height + lag_;
}

void PaddleLook::draw(Painter& painter) const {
    constexpr float depth = 0.14f;
    const Vec2 place = object().localPosition;
    // Lengths are relative to the paddle, and the court's edges cut off what would stick out.
    const float top = std::min(lag_ + length_ / 2, court.max().y - place.y);
    const float bottom = std::max(lag_ - length_ / 2, court.min().y - place.y) + depth;
    const Rect face{{0.25f * recoil_ * sideOf(player_), (top + bottom) / 2},
                    {0.8f * std::sqrt(length_ / (top - bottom)), top - bottom}};
    const Tint tint = ui::playerTint(player_);
    ui::paintSlab(painter, face, 0.4f, tint, depth);
    painter.line({face.min().x + 0.2f, top - 0.38f}, {face.min().x + 0.2f, top - 0.62f}, 0.12f, tint.light());
    for (const float height : {-0.28f, 0.28f}) {
        const Vec2 eye = face.centre + Vec2(0, height);
        // The ball's position is brought into the paddle's own coordinates, so each pupil looks at
        // the ball from its own eye.
        const Vec2 gaze = unit(Vec2(ball_.localPosition) - place - eye);
        painter.circle(eye, 0.25f, white);
        painter.circle(eye + 0.1f * gaze, 0.13f, ui::ink);
    }
}

void SideLight::onFrame() {
    // Stops at exactly zero, which draw tests for.
    left_ = std::max(left_ - gameTime().delta, 0.f);
}

void SideLight::draw(Painter& painter) const {
    constexpr float fadeTime = 0.25f;
    if (left_ == 0)
        return;
    const Rect half{court.centre + Vec2(sideOf(player_) * court.size.x / 4, 0), court.size * Vec2(0.5f, 1)};
    // Holds its strength until the last quarter of a second and then fades: with 0.125 left, the
    // alpha is 0.4.
    const Color glow = ui::playerTint(player_).top.withAlpha(0.8f * clamp01(left_ / fadeTime));
    painter.boxOutline(half.grown(-0.1f), 0.25f, 0.2f, glow);
}

} // namespace thistlecap::pong
