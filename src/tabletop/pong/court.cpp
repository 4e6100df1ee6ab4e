/*
 * Puts together the scene for one point of Pong: table, ball, paddles or computer opponent, side
 * lights, pickups and score readouts. The ball comes first because nearly everything else refers
 * to it or listens to its signals. Player 1 has the left half and player 2 or the computer the
 * right, so sideOf mirrors one set of code for both. Several objects are found again by tag or
 * name, which makes those strings part of the rules and not mere labels.
 */
#include "tabletop/pong/court.h"

#include "engine/animation/tween.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/contact.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "engine/widgets/anchor.h"
#include "tabletop/pong/looks.h"
#include "tabletop/pong/paddles.h"
#include "tabletop/pong/spawner.h"
#include "ui/button.h"
#include "ui/effects.h"
#include "ui/paint.h"
#include "ui/screen.h"

namespace thistlecap::pong {
namespace {

constexpr Color baize = rgb(0x1B7466);
/// So thick that not even a shrunken ball on fire can jump a paddle between two physics steps.
constexpr float paddleThickness = 0.8f;
/// The computer misses what its paddle is too short for: this is the difficulty.
constexpr float cpuLength = 3;

void paintCourt(Painter& painter) {
    constexpr float gutter = 0.6f;
    const Color chalk = mix(baize, white, 0.3f);
    ui::paintTable(painter, court, 0.36f, baize);
    painter.circle(court.centre, 2, mix(baize, white, 0.06f));
    painter.ring(court.centre, 2, 0.09f, chalk);
    painter.boxOutline({court.centre, court.size - Vec2(2 * gutter + 0.7f, 0.8f)}, 0.3f, 0.09f, chalk);
    // Ten dashes for the net, one unit apart and 0.6 long. Halves are exact in floating point, so
    // the last one at 4.5 is not lost.
    for (float y = -4.5f; y <= 4.5f; ++y)
        painter.box({court.centre + Vec2(0, y), {0.18f, 0.6f}}, 0.09f, mix(baize, white, 0.55f));
    for (const int player : {1, 2}) {
        // The gutter lies flush with the court's end; the thin strip in the player's colour marks
        // its inner edge.
        const Vec2 middle = court.centre + Vec2(sideOf(player) * (court.size.x - gutter) / 2, 0);
        painter.box({middle, {gutter, court.size.y}}, 0.24f, ui::ink);
        painter.box({middle - Vec2(sideOf(player) * gutter / 2, 0), {0.12f, court.size.y}}, 0.03f,
                    ui::playerTint(player).top);
    }
}

/// A strip along a wall, which flashes a side's light when the ball touches it.
class WallSensor : public Component {
public:
    WallSensor(SideLight& light, const Ball& ball) : light_(light), ball_(ball) {}

private:
    void onTriggerEnter(const Contact& contact) override {
        // Compares the object itself, so nothing but this ball sets off the light.
        if (&contact.other == &ball_.object())
            light_.flash(0.3f);
    }

    SideLight& light_;
    const Ball& ball_;
};

void addSideLight(Scene& scene, int player, Ball& ball) {
    auto& light = scene.add(player == 1 ? "sol1" : "sag1").add<SideLight>(player);
    light.order = -5;
    // Two strips, along the top and the bottom wall, each cover this player's half: half the court
    // wide and centred a quarter of its width from the middle.
    for (const int wall : {1, 2}) {
        Object& strip = scene.add((player == 1 ? "mavi" : "kirmizi") + std::to_string(wall));
        strip.at(sideOf(player) * court.size.x / 4, wall == 1 ? court.max().y : court.min().y);
        strip.add<BoxCollider2D>(Vec2(court.size.x / 2, 0.8f)).asTrigger();
        strip.add<WallSensor>(light, ball);
    }
    // `player` is copied because the listener outlives this call; the light belongs to the scene.
    ball.scored.add([&light, player](int scorer) {
        if (scorer != player)
            return;
        light.flash(1);
        // The burst goes off at the beaten side's paddle column, opposite the scorer.
        const Vec3 goal{-sideOf(player) * paddleColumn, court.centre.y, 0};
        ui::burst(Camera::main()->toStage(goal), ui::playerTint(player).top, 280);
    });
}

Button& addArrow(Object& parent, int player, const std::string& way, float y) {
    constexpr float radius = 92;
    auto& button =
        parent.child(way + " " + std::to_string(player)).at(0, y).add<Button>(Vec2(230, 2 * std::abs(y)));
    ui::dress(
        button, ui::ButtonFace::Form::Round, {},
        {.size = Vec2(2 * radius), .tint = ui::playerTint(player), .icon = "icons/" + way, .sound = {}});
    return button;
}

void addPaddle(Scene& scene, Object& hud, int player, Ball& ball) {
    Object& buttons =
        ui::pinned(hud, player == 1 ? Anchor::left : Anchor::right, {-sideOf(player) * 116, -56});
    const std::string name = "Player" + std::to_string(player);
    Object& paddle = scene.add(name);
    paddle.add<Paddle>(player, addArrow(buttons, player, "up", 125).object(),
                       addArrow(buttons, player, "down", -125).object());
    paddle.add<PaddleLook>(player, 3.f, ball);
    // Three parts of height 1 at 1, 0 and -1 make up the length of 3 that PaddleLook draws. Ball
    // looks up the bounce by the tag of the part it touches, so these tags must match those in
    // `bounces`.
    for (const auto& [part, height] : {std::pair{"Top", 1.f}, {"Middle", 0.f}, {"Bottom", -1.f}})
        paddle.child(name + part)
            .tagged(name + part)
            .at(0, height)
            .add<BoxCollider2D>(Vec2(paddleThickness, 1))
            .asTrigger();
}

void addCpuPaddle(Scene& scene, Object& hud, Ball& ball) {
    Object& paddle = scene.add("NPC").tagged("NPC").at(paddleColumn, 0);
    // A single part with a single tag: where the ball meets this paddle makes no difference to its
    // bounce.
    paddle.add<BoxCollider2D>(Vec2(paddleThickness, cpuLength)).asTrigger();
    paddle.add<CpuPaddle>(ball.object(), CpuPaddle::NPC);
    // Drawn from the same constant as the collider, so that what is seen is what hits.
    paddle.add<PaddleLook>(2, cpuLength, ball);
    ui::picture(ui::pinned(hud, Anchor::right, {-116, -56}), "icons/robot", {0, 0}, 150, ui::blue.top);
}

Object& addPickup(Scene& scene, Pickup pickup, Picture icon, Vec2 place) {
    constexpr float radius = 0.75f;
    // Ball knows a pickup by its object's name, so the name must come from pickupNames. It starts
    // hidden.
    Object& made = scene.add(pickupNames[static_cast<std::size_t>(pickup)]).at(court.centre + place).hide();
    made.add<CircleCollider2D>(radius).asTrigger();
    Drawing& look = ui::drawing(made, "look", [icon, tint = tintOf(pickup)](Painter& painter) {
        // The halo swings between 0.89 and 1.01, about once a second, and always shows around the
        // coin of 0.75.
        const float halo = radius + 0.2f + 0.06f * std::sin(6 * gameTime().sinceLoad);
        painter.circle({0, -0.05f}, halo, tint.light().withAlpha(0.3f));
        ui::paintCoin(painter, {0, 0}, radius, tint, 0.12f);
        painter.picture(icon, {.size = Vec2(1.5f * radius)});
    });
    look.object().add<ui::PopIn>();
    return made;
}

Score::Readout addReadout(Scene& scene, Object& hud, int player, const std::string& name) {
    Label& digit = scene.add("score" + std::to_string(player))
                       .at(court.centre + Vec2(sideOf(player) * 4.7f, 0))
                       .add<Label>("0", TextStyle{.size = 4.6f, .color = mix(baize, white, 0.2f)});
    // Above the table at -10 but below the side lights at -5.
    digit.order = -6;
    const int points = pointsToWin();
    // For other numbers of points there is no row of lights, and the readout carries a null
    // pointer in its place.
    if (points != 3 && points != 5 && points != 7)
        return {digit, nullptr};
    // Adds 43 for each light, the same as the pitch in PointLights, and 160 for the name: 5 points
    // make 375. The two must change together.
    const float width = 160 + 43 * static_cast<float>(points);
    // Half the width plus 20 keeps the two panels 40 apart, whatever their width.
    Object& panel = ui::pinned(hud, Anchor::top, {sideOf(player) * (width / 2 + 20), -60}, "points");
    return {digit, panel.add<tabletop::PointLights>(name, ui::playerTint(player), points, width)};
}

} // namespace

void buildCourt(Scene& scene, Object& hud, ui::ResultPanel& result, bool againstCpu) {
    // Raising the camera lowers the court in view and leaves room for the points panels at the
    // top.
    ui::flatCamera(scene, 7.4f).object().move({0, court.centre.y + 0.65f, 0});
    scene.add("court").add<Drawing>(paintCourt, -10);

    Object& ballObject = scene.add("Ball");
    // Radius 1 is a unit to be scaled: Ball sets its object's scale to the wanted radius, so the
    // collider grows and shrinks with the pickups.
    ballObject.add<CircleCollider2D>(1.f).asTrigger();
    auto& ball = ballObject.add<Ball>();
    // The look is a child, so it can shrink and hide at the goal without touching the collider's
    // scale.
    ballObject.child("look").add<BallLook>(ball);

    addPaddle(scene, hud, 1, ball);
    if (againstCpu)
        addCpuPaddle(scene, hud, ball);
    else
        addPaddle(scene, hud, 2, ball);
    addSideLight(scene, 1, ball);
    addSideLight(scene, 2, ball);
    scene.add("Pickups").add<efektime>(addPickup(scene, Pickup::Fire, "pong/fire", {2.6f, 3.5f}),
                                       addPickup(scene, Pickup::Grow, "pong/grow", {-2.6f, -3.5f}),
                                       addPickup(scene, Pickup::Shrink, "pong/shrink", {-2.6f, 3.5f}));

    const std::array readouts{addReadout(scene, hud, 1, tabletop::sideName(1, false)),
                              addReadout(scene, hud, 2, tabletop::sideName(2, againstCpu))};
    auto& score = scene.add("Score").add<Score>(readouts, result);
    // Score hears of a point only through this signal, whichever side wins it.
    ball.scored.add([&score](int player) { score.award(player); });
}

} // namespace thistlecap::pong
