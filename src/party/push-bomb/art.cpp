/*
 * Draws the game in world units, apart from the bot badge, which uses stage units. The bomb and
 * the launchers are drawables that hold changing state: the game sets it, and draw() reads it. The
 * rest are paint functions attached to scene objects, with a still picture for the table, rim and
 * zones. All share one list of drawing orders.
 */
#include "party/push-bomb/art.h"

#include "engine/animation/tween.h"
#include "engine/render/particles.h"
#include "engine/render/still.h"
#include "engine/scene/game_time.h"
#include "party/common/corner_game.h"
#include "party/push-bomb/arena.h"
#include "ui/effects.h"
#include "ui/paint.h"

namespace thistlecap::push_bomb {
namespace {

// Zones lie between table and rim, so the rim covers their outer edge. Balls lie under the
// launchers they leave.
enum Order { Table = -10, Zones = -8, Rim = -6, Lamps = -5, Balls = 1, Launchers = 2, Bomb = 3, Fire = 5 };

constexpr Color floorColor = rgb(0x1D5C6B);
constexpr Color flame = rgb(0xFF9F3D);
constexpr Tint soot{rgb(0x2B2640), rgb(0x14111F)};
constexpr float rimWidth = 0.28f;

void paintTable(Painter& painter) {
    const Rect deck{.size = party::tableSize / 100.f};
    ui::paintTable(painter, deck, 0.2f, ui::wood.top);
    const Color grain = mix(ui::wood.top, ui::wood.side, 0.5f);
    constexpr int planks = 10;
    for (int plank = 0; plank < planks; ++plank) {
        // Each seam is drawn at a plank's lower edge, so the first plank has none and ten planks
        // give nine seams.
        const float y = ui::spread(plank, planks, 1);
        if (plank > 0)
            painter.line({deck.min().x + 0.03f, y - 0.5f}, {deck.max().x - 0.03f, y - 0.5f}, 0.04f, grain);
        for (float side : {-1.f, 1.f})
            painter.circle({side * (deck.max().x - 0.35f), y}, 0.06f, ui::wood.side);
    }
    // The shifted dark disc goes first, so only its edge shows as shadow. The floor reaches 0.1
    // beyond the arena, under the rim, which leaves no slit between them.
    painter.circle({0.04f, -0.1f}, arenaRadius + rimWidth, ui::wood.side);
    painter.circle({0, 0}, arenaRadius + 0.1f, floorColor);
    painter.glow({0, 0}, Vec2(arenaRadius), rgb(0x2F8F98), floorColor);
    for (float radius : {0.95f, 2.15f, 3.35f})
        painter.ring({0, 0}, radius, 0.05f, white.withAlpha(0.14f));
}

// The cream ring spans 4.6 to 4.88, so its inner edge matches the wall that balls bounce off. It
// covers the outer half of the shade ring, leaving a shadow on the floor.
void paintRim(Painter& painter) {
    painter.ring({0, 0}, arenaRadius, 0.16f, ui::shade);
    painter.ring({0, 0}, arenaRadius + rimWidth / 2, rimWidth, ui::cream.top);
}

/// The outline of the part of a zone that lies in the arena, whose middle is on the zone's x axis.
std::vector<Vec2> zoneOutline(float radius) {
    constexpr int steps = 24;
    // The zone's circle is centred on the rim, with the arena's centre at (arenaRadius, 0). They
    // cross where the cosine is radius / (2 * arenaRadius): for 2.3 that is 0.25, or about 75.5
    // degrees either side of the axis. The radius may not exceed twice arenaRadius, or acos has no
    // answer.
    const float ownHalf = degrees(std::acos(radius / (2 * arenaRadius)));
    const float rimHalf = 180 - 2 * ownHalf;
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i)
        points.push_back(direction(ui::spread(i, steps + 1, 2 * ownHalf / steps)) * radius);
    // Returns along the rim, seen from the arena's centre. The first and last steps are left out
    // because the first arc already holds both corners.
    for (int i = 1; i < steps; ++i) {
        const float angle = 180 + ui::spread(i, steps + 1, 2 * rimHalf / steps);
        points.push_back((Vec2(1, 0) + direction(angle)) * arenaRadius);
    }
    return points;
}

/// Paints what never changes once, and then draws it as one picture.
void keepStill(Object& object, int order) {
    object.add<Still>().order = order;
}

} // namespace

// Starts cream, the colour of no player, until a ball paints it. The sparks run from the start,
// whether or not a fuse burns.
BombLook::BombLook() : ball_("push-bomb/bomb", ui::cream) {
    order = Bomb;
    const ParticleStyle sparks{.shape = ParticleShape::Star,
                               .colors = {ui::yellow.top, flame, white},
                               .rate = 30,
                               .life = {0.15f, 0.35f},
                               .size = {0.12f, 0.24f},
                               .speed = {0.4f, 1.6f}};
    object().child("sparks").at(0.74f, 0.78f).add<Particles>(sparks).order = Fire;
}

// Only the ball picture is swapped; the face is a separate picture and keeps its own colours.
void BombLook::paint(Tint tint) {
    ball_ = Picture("push-bomb/bomb", tint);
    tween::punchRotation(object(), {0, 0, 25}, 0.5f, 6);
}

void BombLook::draw(Painter& painter) const {
    const bool burning = burnt > 0;
    painter.circle({0.06f, -0.14f}, bombRadius, ui::shade);
    if (burning) {
        // The share is clamped because the fuse's last step can take it slightly past 1.
        painter.glow({0, 0}, Vec2(1.5f), flame.withAlpha(0.4f + 0.5f * clamp01(burnt)), flame.withAlpha(0));
        painter.ring({0, 0}, 1, 0.2f, ui::ink.withAlpha(0.6f));
        // The white arc grows clockwise from the top: at a quarter burnt it runs from 0 to 90
        // degrees.
        painter.arc({0, 0}, 1, 0.13f, 90 - 360 * clamp01(burnt), 90, white);
    }
    // The size swings by 8 percent, five times over a whole fuse. At 0 burnt the sine is 0, so a
    // calm bomb keeps still. Ball and face share the frame and so move together.
    const Rect frame{.size = Vec2(3.2f * bombRadius * (1 + 0.08f * direction(1800 * burnt).y))};
    painter.picture(ball_, frame);
    painter.picture(burning ? scared_ : calm_, frame);
}

// An empty skull picture marks a human player, and draw() tests it to choose between the two
// looks.
LauncherLook::LauncherLook(int player, bool bot)
    : tint_(ui::playerTint(player)), skull_(bot ? Picture("push-bomb/skull") : Picture()) {
    order = Launchers;
}

// The time must be above zero, as onFrame divides by it.
void LauncherLook::fire(float restTime) {
    restTime_ = restTime;
    wound_ = 0;
}

void LauncherLook::onFrame() {
    wound_ = clamp01(wound_ + gameTime().delta / restTime_);
}

void LauncherLook::draw(Painter& painter) const {
    // An exact comparison works here because clamp01 stops the winding at 1.
    const bool ready = wound_ == 1;
    // The plunger is furthest out, at 1.15, just after a shot and is drawn back to 0.78 while the
    // launcher rests.
    const float plunger = mix(1.15f, 0.78f, smoothStep(wound_));
    if (ready)
        for (float dot : {0.f, 1.f, 2.f, 3.f, 4.f})
            painter.circle({1.45f + 0.34f * dot, 0}, 0.075f - 0.008f * dot, white.withAlpha(0.85f));
    // The muzzle flash lasts for the first 15 percent of the rest, so a longer rest gives a longer
    // flash.
    if (wound_ < 0.15f)
        painter.glow({1.2f, 0}, Vec2(0.8f), white, ui::yellow.top.withAlpha(0));

    std::array<Vec2, 7> spring;
    // Divides by 6, one less than the number of points, so that the last point meets the plunger.
    // Change both together.
    for (std::size_t i = 0; i < spring.size(); ++i)
        spring[i] = {mix(0.4f, plunger, static_cast<float>(i) / 6), i % 2 == 0 ? 0.19f : -0.19f};
    painter.polyline(spring, 0.07f, ui::cream.top);
    painter.line({plunger, -0.27f}, {plunger, 0.27f}, 0.14f, tint_.light());
    if (ready) {
        painter.circle({plunger + ballRadius, 0}, ballRadius, ui::cream.top);
        painter.circle({plunger + ballRadius, 0}, ballRadius - 0.04f, skull_ ? soot.top : tint_.top);
    }

    // The body is painted after the spring and hides its inner end, which starts at 0.4, inside
    // the disc.
    painter.circle({0, 0}, 0.66f, ui::shade);
    painter.circle({0, 0}, 0.6f, tint_.side);
    painter.circle({0, 0}, 0.52f, tint_.top);
    painter.circle({0, 0}, 0.38f, skull_ ? soot.top : tint_.side);
    if (skull_) {
        // Turns back by the launcher's own angle, so the skull stays upright wherever the barrel
        // points.
        painter.push({0, 0}, -angleOf(object().right()));
        painter.picture(skull_, {.size = Vec2(0.58f)});
        painter.pop();
        return;
    }
    // The pupils sit further along the x axis than the whites, so the eyes look where the launcher
    // aims.
    for (float side : {-1.f, 1.f}) {
        painter.circle({0.08f, 0.17f * side}, 0.16f, white);
        painter.circle({0.14f, 0.16f * side}, 0.08f, ui::ink);
    }
}

void addArenaLook(Scene& scene) {
    Object& table = scene.add("table");
    table.add<Drawing>(paintTable, Table);
    keepStill(table, Table);
    Object& rim = scene.add("rim");
    rim.add<Drawing>(paintRim, Rim);
    keepStill(rim, Rim);
}

void addZoneLook(Object& zone, int player) {
    // The outlines are worked out once and captured by value, so they outlive this call.
    const auto paint = [tint = ui::playerTint(player), outer = zoneOutline(zoneRadius),
                        inner = zoneOutline(0.62f * zoneRadius)](Painter& painter) {
        painter.polygon(outer, tint.side);
        painter.polygon(inner, mix(tint.side, tint.top, 0.45f));
        painter.polyline(outer, 0.1f, tint.top, true);
    };
    zone.add<Drawing>(paint, Zones);
    keepStill(zone, Zones);
}

void addWreckLook(Object& launcher, int player) {
    Object& wreck = launcher.child("wreck");
    // Undoes the launcher's turn, so the face is upright on every side of the arena.
    wreck.setRotation(noRotation);
    const auto paint = [tint = ui::playerTint(player)](Painter& painter) {
        painter.glow({0, 0}, Vec2(1.6f), soot.side, soot.side.withAlpha(0));
        ui::paintCoin(painter, {0, 0}, 0.78f, ui::stone, 0.07f);
        painter.circle({0, 0}, 0.6f, mix(soot.top, tint.side, 0.3f));
        // Two strokes of opposite slope cross at each eye.
        for (float x : {-0.24f, 0.24f})
            for (float slope : {-0.11f, 0.11f})
                painter.line({x - 0.11f, 0.12f - slope}, {x + 0.11f, 0.12f + slope}, 0.08f, tint.light());
        // The top of a circle below the face, which makes a frown.
        painter.arc({0, -0.42f}, 0.24f, 0.07f, 45, 135, tint.light());
    };
    wreck.add<Drawing>(paint, Launchers);
}

Object& addLampLook(Object& pad) {
    const auto paint = [](Painter& painter) {
        painter.circle({0, 0}, 0.1f, ui::yellow.side);
        painter.circle({0, 0}, 0.07f, ui::yellow.top);
    };
    // Returns the child, so that scaling the lamp leaves the pad's collider alone.
    return pad.child("lamp").add<Drawing>(paint, Lamps).object();
}

Object& addBallLook(Object& ball, int player, bool bot) {
    const auto paint = [tint = ui::playerTint(player), bot,
                        skull = Picture("push-bomb/skull")](Painter& painter) {
        painter.circle({0.03f, -0.08f}, ballRadius, ui::shade);
        painter.circle({0, 0}, ballRadius + 0.02f, ui::cream.top);
        painter.circle({0, 0}, ballRadius - 0.02f, bot ? soot.top : tint.top);
        if (bot)
            painter.picture(skull, {.size = Vec2(1.4f * ballRadius)});
        else
            painter.circle({-0.07f, 0.08f}, 0.06f, tint.light());
    };
    // The look is a child of its own, so a burst can hide it while the ball object lives on.
    return ball.child("look").add<Drawing>(paint, Balls).object();
}

Object& addBotBadge(Object& parent, Vec2 place, int player) {
    const auto paint = [tint = ui::playerTint(player)](Painter& painter) {
        ui::paintCoin(painter, {0, 0}, 104, tint, 12);
        painter.circle({0, 0}, 90, soot.top);
    };
    Object& badge = ui::drawing(parent, "bot", paint).object().at(place);
    badge.setRotation(noRotation);
    ui::picture(badge, "push-bomb/skull", {0, 24}, 96);
    ui::label(badge, "CPU", {0, -48});
    return badge;
}

void addBlast(Vec2 place) {
    // The blast is an object of its own, so it doesn't depend on the bomb that is being removed.
    Object& blast = scene().add("blast").at(place);
    const ParticleStyle fire{.colors = {flame, ui::yellow.top, ui::red.top, ui::cream.top, soot.top},
                             .burst = 34,
                             .life = {0.45f, 0.95f},
                             .size = {0.5f, 1.3f},
                             .speed = {1, 8},
                             .drag = 4,
                             .destroyWhenDone = true};
    blast.add<Particles>(fire).order = Fire;
    // This effect is placed on the stage, so the world position is converted first.
    ui::burst(stagePosition(blast), ui::yellow.top, 260);
    tween::shakePosition(Camera::main()->object(), {0.16f, 0.16f, 0}, 0.4f, 30);
}

} // namespace thistlecap::push_bomb
