/*
 * Paints the ground, the crowd and the goal, and builds the colliders that make the goal solid.
 * Both are laid out from goalArea and turf, so that what is seen and what is hit stay together.
 * The referee steers the painting through the public fields, which are read afresh on each draw,
 * and through flash, which fades a wash of colour over the turf.
 */
#include "target/penalty/pitch.h"

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_time.h"
#include "soccer/core/tags.h"
#include "target/common/table.h"
#include "ui/paint.h"
#include "ui/screen.h"

namespace thistlecap::penalty {
namespace {

constexpr Rect turf{{-0.6f, 0}, target::field.size};
// The left edge of the net: 10.3 - 2.2 / 2 = 9.2.
constexpr float goalLine = goalArea.centre.x - goalArea.size.x / 2;
constexpr float postRadius = 0.36f;
constexpr Rect stand{{13.2f, 0}, {2.4f, turf.size.y}};

struct Backdrop {
    Color ground;
    Color stripe;
};
// Indexed by Pitch::backdrop, so it needs as many entries as Pitch::backdrops.
constexpr std::array<Backdrop, Pitch::backdrops> looks{{{rgb(0x1F9460), rgb(0x29A26B)},
                                                        {rgb(0xD9A558), rgb(0xE3B369)},
                                                        {rgb(0x6DB9D4), rgb(0x7DC5DD)},
                                                        {rgb(0xB86A48), rgb(0xC37754)},
                                                        {rgb(0x5A4CB4), rgb(0x6557BF)},
                                                        {rgb(0x1E9C9C), rgb(0x2AA9A7)},
                                                        {rgb(0x36B368), rgb(0x42C075)}}};

// The walls beside the mouth begin 0.1 behind the goal line, while the posts stand on it and reach
// 0.36 in front, so a ball that is just wide meets a post first. The back wall takes the lower of
// the two bounces, at most 0.1, so that the net deadens the ball.
void addGoal(Object& pitch) {
    constexpr Surface netting{.bounce = 0.1f, .friction = 0, .bounceCombine = Combine::Minimum};
    constexpr float thickness = 4;
    const float half = goalArea.size.y / 2;
    for (const float side : {-1.f, 1.f}) {
        target::addWall(pitch,
                        {{goalLine + 0.1f + thickness / 2, side * (half + thickness / 2)}, Vec2(thickness)});
        Object& post = pitch.child("post").tagged(soccer::tags::post).at(goalLine, side * half);
        post.add<SphereCollider>(postRadius).madeOf(target::cushion);
    }
    target::addWall(pitch, {{goalArea.max().x + thickness / 2, 0}, {thickness, turf.size.y}}, netting);

    // A ball that touches it has all but crossed the line.
    Object& trigger = pitch.child("goal").tagged(goalTag).at(goalArea.centre + Vec2(1.7f * ballRadius, 0));
    // The box is the net moved back by 1.7 * 0.72 = 1.224, so its front lies at x = 10.424. The
    // ball touches it with its centre at 9.704 and its rear at 8.984, about 0.2 short of the line
    // at 9.2.
    trigger.add<BoxCollider>(Vec3(goalArea.size, thickness)).asTrigger();
}

} // namespace

// The wash starts at 60% opacity and fades to none, at which paintTurf stops drawing it.
void Pitch::flash(int player) {
    wash_ = ui::playerTint(player).top.withAlpha(0.6f);
    tween::field(*this, wash_, wash_.withAlpha(0), 0.5f).ease(Ease::InQuad);
}

// The order matters: the dark panel behind the crowd starts at the goal line, so it would cover
// the goal if it were painted later.
void Pitch::draw(Painter& painter) const {
    paintTurf(painter);
    paintCrowd(painter);
    paintGoal(painter);
}

void Pitch::paintTurf(Painter& painter) const {
    constexpr float stripeWidth = 2.05f;
    constexpr float chalkWidth = 0.14f;
    const Color chalk = mix(looks[backdrop].ground, white, 0.8f);
    const float half = turf.size.y / 2;

    ui::paintTable(painter, turf, target::rimWidth, looks[backdrop].ground);
    // Stripes run leftwards from the goal line, one width painted and one left bare. The first is
    // centred at 8.175 and the next at 4.075; the loop ends before one could cross the turf's left
    // edge.
    for (float x = goalLine - stripeWidth / 2; x > turf.min().x + stripeWidth; x -= 2 * stripeWidth)
        painter.box({{x, -0.05f}, {stripeWidth, turf.size.y - 0.1f}}, 0, looks[backdrop].stripe);

    for (const Vec2 corner : {Vec2(-8.4f, half - 0.5f), Vec2(4.4f, half - 1.1f)}) {
        const std::array<Vec2, 4> box{
            {{goalLine, corner.y}, corner, {corner.x, -corner.y}, {goalLine, -corner.y}}};
        painter.polyline(box, chalkWidth, chalk);
    }
    // The angles fit the box line at x = -8.4: 4.6 * cos(121.5°) is about -2.4, which from the
    // spot at -6 ends the arc on that line. They must change with the radius or the box.
    painter.arc(ballSpot, 4.6f, chalkWidth, 121.5f, 238.5f, chalk);
    painter.circle(ballSpot, 0.3f, chalk);
    if (wash_.a > 0)
        painter.box(turf, 0.3f, wash_);
}

void Pitch::paintCrowd(Painter& painter) const {
    constexpr int fansInRow = 10;
    painter.box({{(goalLine + turf.max().x) / 2, 0}, {turf.max().x - goalLine, turf.size.y}}, 0.25f,
                ui::night);
    for (int row = 0; row < 2; ++row) {
        const int fans = fansInRow - row;
        for (int seat = 0; seat < fans; ++seat) {
            // Seat and row shift the phase, so that neighbours do not bob in step.
            const float phase =
                gameTime().sinceLoad * (cheering ? 14.f : 3.f) + static_cast<float>(seat * 2 + row);
            const float bob = std::sin(phase) * (cheering ? 0.2f : 0.04f);
            const Vec2 place{stand.centre.x + ui::spread(row, 2, 1.05f),
                             ui::spread(seat, fans, -1.22f) + bob};
            // The backdrop is part of the sum, so fans change colour with the ground. The numbers
            // run from 0 to 33, well past the players of a match.
            ui::paintCoin(painter, place, 0.46f, ui::playerTint(seat * 3 + row * 2 + backdrop), 0.12f);
            for (const float eye : {-0.22f, 0.08f}) {
                painter.circle(place + Vec2(eye, 0.06f), 0.15f, white);
                // The pupils sit 0.05 to the left of the eyes, so the fans look towards the pitch.
                painter.circle(place + Vec2(eye - 0.05f, 0.06f), 0.075f, ui::ink);
            }
        }
    }
}

void Pitch::paintGoal(Painter& painter) const {
    constexpr float mesh = 0.55f;
    const Tint tint = ui::playerTint(goalOwner);
    const Color twine = white.withAlpha(0.45f);
    const Vec2 low = goalArea.min();
    const Vec2 high = goalArea.max();

    painter.box(goalArea, 0.1f, mix(ui::ink, tint.side, 0.3f));
    for (float x = low.x + mesh; x < high.x; x += mesh)
        painter.line({x, low.y}, {x, high.y}, 0.05f, twine);
    for (float y = low.y + mesh; y < high.y; y += mesh)
        painter.line({low.x, y}, {high.x, y}, 0.05f, twine);
    painter.line(low, {low.x, high.y}, 0.16f, white);

    const std::array<Vec2, 4> frame{{low, {high.x, low.y}, high, {low.x, high.y}}};
    // The same frame is painted twice, first lowered and in the side colour, which gives it
    // thickness.
    painter.push({0, -0.14f});
    painter.polyline(frame, 0.4f, tint.side);
    painter.pop();
    painter.polyline(frame, 0.4f, tint.top);
    for (const float side : {-1.f, 1.f}) {
        const float wing = turf.max().y - high.y;
        ui::paintSlab(painter, {{goalLine + 0.35f, side * (high.y + wing / 2)}, {0.6f, wing}}, 0.15f,
                      ui::cream, 0.1f);
        // Centred on the post's collider and drawn 0.04 wider than it.
        ui::paintCoin(painter, {goalLine, side * high.y}, postRadius + 0.04f, ui::cream, 0.14f);
    }
}

Pitch& addPitch(Scene& scene) {
    target::addTable(scene, turf.centre.x);
    // At the origin in x and y, so that addGoal can place its children by the coordinates used for
    // painting.
    Pitch& pitch = scene.add("pitch").at(0, 0, target::tableDepth).add<Pitch>();
    pitch.order = target::order::surface;
    addGoal(pitch.object());
    return pitch;
}

} // namespace thistlecap::penalty
