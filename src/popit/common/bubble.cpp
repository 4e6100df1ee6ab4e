/*
 * Draws a bubble as a raised dome or a sunken dimple from one depth value, which a damped spring
 * moves. The calls to sink and rise only switch the spring's target; onFrame carries depth_
 * towards it and fades the ripple, and draw shows the state that this leaves.
 */
#include "popit/common/bubble.h"

#include "engine/core/random.h"
#include "engine/scene/game_time.h"
#include "ui/sound.h"
#include "ui/theme.h"

namespace thistlecap::popit {
namespace {

constexpr float stiffness = 900;
// Critical damping for this stiffness would be 2 * sqrt(900) = 60, so at 26 the spring swings past
// its target before it settles.
constexpr float damping = 26;
constexpr float rippleSeconds = 0.3f;

void shadedDisc(Painter& painter, Vec2 centre, float radius, Color top, Color bottom) {
    painter.gradientBox({centre, Vec2(2 * radius)}, radius, top, bottom);
}

/// `height` is 1 at rest. The dome stands up out of its socket, and flattens as it is pushed.
void paintDome(Painter& painter, Tint tint, float height) {
    const Vec2 crown{0, 0.07f * height};
    painter.circle({0, -0.1f * height}, 0.95f, mix(tint.side, ui::ink, 0.25f));
    shadedDisc(painter, crown, 0.9f + 0.03f * height, mix(tint.top, white, 0.42f * height),
               mix(tint.top, tint.side, 0.45f * height));
    painter.push(crown + Vec2(-0.3f, 0.46f) * height, 32);
    // Clamped because the overshoot takes `height` past 1: a depth of -0.1 gives 1.2.
    painter.ellipse({0, 0}, Vec2(0.3f, 0.16f), white.withAlpha(0.85f * clamp01(height)));
    painter.pop();
}

/// `hollow` is 1 at rest. The upper wall lies in shadow, and the lower lip catches the light.
void paintDimple(Painter& painter, Tint tint, float hollow) {
    const Color deep = mix(tint.side, ui::ink, 0.55f * hollow);
    painter.circle({0, -0.07f * hollow}, 0.92f, tint.light());
    painter.circle({0, 0}, 0.92f, deep);
    shadedDisc(painter, {0, -0.12f * hollow}, 0.92f - 0.14f * hollow, mix(tint.side, deep, 0.6f), tint.side);
}

} // namespace

void paintBubble(Painter& painter, Vec2 centre, float radius, Tint tint, float depth) {
    painter.push(centre, 0, Vec2(radius));
    // Each half of the range drives one shape, and both are flat at 0.5: depth 0.25 gives a dome
    // of height 0.5, and 0.75 a dimple of hollow 0.5.
    if (depth < 0.5f)
        paintDome(painter, tint, 1 - 2 * depth);
    else
        paintDimple(painter, tint, 2 * depth - 1);
    painter.pop();
}

void BubbleFace::sink() {
    sunk_ = true;
    ripple_ = 1;
}

void BubbleFace::onFrame() {
    // Far below a tenth of a pixel's change.
    constexpr float settledDepth = 2e-3f;
    constexpr float settledSpeed = 0.05f; // Of depth, a second.
    const float delta = gameTime().delta;
    const float target = sunk_ ? 1.f : 0.f;
    // The depth moves by the new speed, not the old, which keeps a stiff spring steadier. From
    // rest, a frame of 1/60 s gives speed 15 and depth 0.25.
    speed_ += ((target - depth_) * stiffness - speed_ * damping) * delta;
    depth_ += speed_ * delta;
    // Both must be small, since the depth also crosses its target at full swing. The snap to exact
    // values lets atRest compare with ==.
    if (std::abs(target - depth_) < settledDepth && std::abs(speed_) < settledSpeed) {
        depth_ = target;
        speed_ = 0;
    }
    ripple_ = moveTowards(ripple_, 0.f, delta / rippleSeconds);
}

void BubbleFace::draw(Painter& painter) const {
    painter.push({0, 0}, -angleOf(Vec2(object().right())));
    paintBubble(painter, {0, 0}, radius, tint, depth_);
    if (ripple_ > 0)
        painter.ring({0, 0}, radius * (1.5f - 0.6f * ripple_ * ripple_), radius * 0.22f * ripple_,
                     white.withAlpha(0.9f * ripple_));
    painter.pop();
}

void playPop(float volume, float pitch) {
    constexpr std::array pitches{0.84f, 0.92f, 1.f, 1.09f, 1.19f};
    ui::playEffect("popit/pop", volume, pitch * decorRng().pick(pitches));
}

} // namespace thistlecap::popit
