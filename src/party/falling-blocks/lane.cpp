#include "party/falling-blocks/lane.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "party/falling-blocks/art.h"
#include "party/falling-blocks/ball.h"
#include "party/falling-blocks/block.h"
#include "ui/effects.h"
#include "ui/paint.h"
#include "ui/screen.h"

namespace thistlecap::falling_blocks {
namespace {

constexpr float lanePitch = 34; // Wider than the widest view, so that each shows only its own lane.
constexpr float ballRadius = 0.72f;
constexpr float supportWidth = towerWidth + 0.2f;
constexpr float rimWidth = 22;

BodySettings inThePlane(float mass, float drag, float angularDrag) {
    return {.mass = mass,
            .drag = drag,
            .angularDrag = angularDrag,
            .frozenPosition = {.z = true},
            .frozenRotation = {.x = true, .y = true}};
}

/// Where on the stage a player's lane shows.
Rect windowOf(int player, int players) {
    const float pitch = std::min(1880.f / static_cast<float>(players), 1200.f);
    return {{ui::spread(player - 1, players, pitch), -62}, {pitch - 2 * rimWidth - 16, 868}};
}

void addBlock(Object& lane, int player, int index, Cells cells) {
    Vec2 centre{0};
    for (const Vec2 cell : cells)
        centre += cell / static_cast<float>(cells.size());
    for (Vec2& cell : cells)
        cell -= centre;

    Object& block = lane.child("block").at(centre);
    block.add<Body>(inThePlane(1, 0.1f, 1));
    // A little narrower than it looks, so that a block slides out from between its neighbours.
    for (const Vec2 cell : cells)
        block.add<BoxCollider>(Vec3(0.96f, 1, 2)).centredAt({cell, 0}).madeOf({.friction = 0.6f});
    const Tint tint = blockTint(player, index);
    block.add<Drawing>([cells, tint](Painter& painter) { paintBlock(painter, cells, tint); });
    block.add<Particles>(debris(tint, {1.8f, 1.5f}), false).order = 3;
    block.add<PatlatmaSystem>(player, std::move(cells));
}

void addSupport(Object& lane) {
    Object& support = lane.child(supportName);
    support.add<BoxCollider>(Vec3(supportWidth, 1, 2)).centredAt({0, -0.5f, 0});
    support.add<Drawing>([](Painter& painter) { paintSupport(painter, supportWidth); }, -2);
    ParticleStyle fountain{.shape = ParticleShape::Star,
                           .colors = {ui::yellow.top, ui::cream.top},
                           .burst = 20,
                           .rate = 24,
                           .duration = 4,
                           .life = {0.8f, 1.3f},
                           .size = {0.35f, 0.7f},
                           .speed = {5, 9},
                           .spread = 60,
                           .area = {supportWidth, 0},
                           .gravity = {0, -9, 0}};
    support.child("fountain").add<Particles>(std::move(fountain), false).order = 1;
}

/// The pit on both sides of the support.
void addDeathArea(Object& lane) {
    lane.child(deathAreaName).at(0, -12.2f).add<BoxCollider>(Vec3(lanePitch, 20, 2)).asTrigger();
}

/// The rim of the window, with a gauge of how far down the ball is. Returns the hidden sign that it is out.
Object& addFrame(Object& hud, Rect window, Object& ball, Tint tint) {
    Object& frame =
        ui::drawing(hud, "frame",
                    [size = window.size, &ball, tint](Painter& painter) {
                        const Rect gauge = ui::paintWindowRim(painter, size, tint);
                        ui::paintBar(painter, gauge,
                                     progressBetween(towerHeight - 0.1f, 0, ball.position().y - ballRadius),
                                     ui::cream.top);
                    })
            .object()
            .at(window.centre);

    Object& sign = ui::drawing(frame, "AfterDeath",
                               [](Painter& painter) {
                                   ui::paintGlossySlab(painter, {.size = {280, 130}}, 42, ui::plum, 11);
                               })
                       .object()
                       .at(0, 220)
                       .turned(6)
                       .hide();
    ui::label(sign, "Out!", {0, 0}, {.size = 80, .color = ui::cream.top});
    return sign.add<ui::PopIn>().object();
}

/// A view that holds the whole tower, from the top of the plinth to the ball resting on top, within the rim.
CameraPlayerFolewFall& addCamera(Object& lane, Rect window, Object& ball, int player) {
    constexpr float narrowestView = towerWidth + 1.1f;
    constexpr float largestCell = 104;
    constexpr float bottom = -1.1f;
    constexpr float top = towerHeight + 2 * ballRadius;
    constexpr float rimRoom = 20;   // What the rim covers of the window, below.
    constexpr float gaugeRoom = 30; // And above, where its gauge hangs into it.
    const float room = window.size.y - rimRoom - gaugeRoom;
    const float cell = std::min({room / (top - bottom), window.size.x / narrowestView, largestCell});
    // Where the window's centre lies in the lane, with the tower amid the room that the rim leaves.
    const float centre = (top + bottom) / 2 + (gaugeRoom - rimRoom) / 2 / cell;
    // As the tower is all in view, the view follows the ball only as far as that holds.
    const float slack = std::max(0.f, room / cell - (top - bottom)) / 2;

    Object& rig = lane.child("camerasyst").at(ball.localPosition);
    auto& camera = rig.child(player == 1 ? "MainCamera" : "Camera")
                       .at(0, centre - ball.localPosition.y, -20)
                       .add<Camera>(Camera::Orthographic{window.size.y / 2 / cell});
    camera.viewport = window;
    return rig.add<CameraPlayerFolewFall>(ball, ball.localPosition.y - slack, ball.localPosition.y + slack);
}

} // namespace

void buildLane(Scene& scene, Object& hud, RandomFallTetragon& referee, int player) {
    const Tint tint = ui::playerTint(player);
    const Rect window = windowOf(player, referee.PlayerCount);
    Object& lane = scene.add("lane").at(lanePitch * static_cast<float>(player - 1), 0);
    lane.add<Drawing>([](Painter& painter) { paintSky(painter, lanePitch); }, -10);
    addSupport(lane);
    addDeathArea(lane);
    int index = 0;
    for (Cells& cells : towerBlocks(referee.randomSahneSayi))
        addBlock(lane, player, index++, std::move(cells));

    Object& ball = lane.child(std::string("Player") + ui::playerName(player)).at(0, towerHeight + ballRadius);
    // The drag keeps it from rolling off at every small tilt.
    ball.add<Body>(inThePlane(0.4f, 0.7f, 9));
    ball.add<SphereCollider>(ballRadius).madeOf({.bounce = 0.25f, .friction = 0.9f});
    ball.add<Particles>(debris(tint, Vec2(ballRadius)), false).order = 3;
    Sprite& look = ui::picture(ball, Picture("common/smiling-ball", tint), {0, 0}, 2.16f * ballRadius);
    look.order = 2;
    ball.add<PlayerGravity>(
        player, PlayerGravity::Parts{.referee = referee,
                                     .camerasyst = addCamera(lane, window, ball, player),
                                     .VisibleImg = look.object(),
                                     .TrailEfekt = ball.add<Trail>(1.1f, 0.3f, tint.light().withAlpha(0.6f)),
                                     .AfterDeath = addFrame(hud, window, ball, tint)});
}

} // namespace thistlecap::falling_blocks
