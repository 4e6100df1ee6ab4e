/*
 * Paints the table, lanes, obstacles and pieces, mostly from small closures that are handed to
 * Drawing components and run when the scene is painted. What a closure needs is therefore captured
 * by value. Parts that other code shows, hides or spins are separate child objects, which the
 * functions return. Sizes are in world units, and the layers keep the groups in order whatever the
 * order in which they are added.
 */
#include "party/reach-centre/art.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "party/common/corner_game.h"
#include "ui/effects.h"
#include "ui/paint.h"

namespace thistlecap::reach_centre {
namespace {

// From back to front: a higher value is painted over a lower one.
enum Order {
    Table = -10,
    Lanes = -8,
    Tracks = -7,
    Centre = -5,
    Glow = -2,
    Pieces = 1,
    Obstacles = 2,
    Crown = 3
};

// The table's size is given in stage units, 60 to a world unit.
constexpr Rect field{.size = party::tableSize / worldScale};
constexpr float rimWidth = 20 / worldScale;
constexpr float laneWidth = 1.3f;
// Just short of the backdrops' round areas, whose radii are 8.2 and 8.15, so the winner's colour
// stays inside them.
constexpr float floodRadius = 8.1f;

/// Calls `paint` for places scattered over the two ends of the table, which the rings leave free.
void scatterAtEnds(const std::function<void(Vec2)>& paint) {
    // The fixed seed gives the same scatter each time the backdrop is painted.
    Random scatter(3);
    constexpr int rows = 9;
    for (float side : {-1.f, 1.f})
        for (int row = 0; row < rows; ++row) {
            // Even rows stand further out than odd ones, which makes a zigzag. The least x is 9 -
            // 0.15 = 8.85, so a shape of radius 0.56 still clears the round area of 8.2.
            const float x = (row % 2 == 0 ? 9.8f : 9) + scatter.between(-0.15f, 0.15f);
            paint({side * x, ui::spread(row, rows, 1.8f) + scatter.between(-0.3f, 0.3f)});
        }
}

void paintSawmill(Painter& painter) {
    const Color grain = mix(ui::wood.top, ui::wood.side, 0.35f);
    ui::paintTable(painter, field, rimWidth, ui::wood.top);
    painter.circle({0, 0}, 8.2f, ui::wood.side);
    painter.circle({0, 0}, 8, rgb(0xF2C98A));
    // The grain avoids 2.25, 4.85 and 7.45, the radii where the obstacle rings have their tracks.
    for (float radius : {1.5f, 3.1f, 3.6f, 4.f, 5.7f, 6.15f, 6.7f})
        painter.ring({0, 0}, radius, 0.06f, ui::wood.top);
    scatterAtEnds([&](Vec2 place) {
        // The darker circle is larger and sits a little lower, so it shows mostly below the stump,
        // as its side.
        painter.circle(place - Vec2(0, 0.08f), 0.56f, ui::wood.side);
        painter.circle(place, 0.48f, rgb(0xF2C98A));
        painter.ring(place, 0.3f, 0.05f, grain);
        painter.circle(place, 0.08f, grain);
    });
}

void paintPond(Painter& painter) {
    ui::paintTable(painter, field, rimWidth, rgb(0xDDF1FB));
    painter.circle({0, 0}, 8.2f, rgb(0x74B9DE));
    painter.glow({0, 0}, Vec2(8.05f), rgb(0xC6ECFA), rgb(0x93D3F0));
    for (Vec2 glint : {Vec2(-0.6f, 5.8f), Vec2(5.8f, -0.8f), Vec2(-6.4f, 0), Vec2(-0.3f, -3.9f)}) {
        // Two parallel slanting strokes make a glint; the second starts 0.45 further along and is
        // shorter, 0.4 against 0.7 on each axis.
        painter.line(glint, glint + 0.7f, 0.1f, white.withAlpha(0.7f));
        painter.line(glint + Vec2(0.45f, 0), glint + Vec2(0.85f, 0.4f), 0.1f, white.withAlpha(0.7f));
    }
    scatterAtEnds([&](Vec2 place) {
        // Three lines through the middle, 60 degrees apart, give a snowflake with six arms.
        for (float angle : {30.f, 90.f, 150.f})
            painter.line(place - 0.4f * direction(angle), place + 0.4f * direction(angle), 0.1f,
                         rgb(0x93D3F0));
    });
}

void paintLawn(Painter& painter) {
    ui::paintTable(painter, field, rimWidth, rgb(0x2F8F5B));
    // The largest circle must come first, as each later one covers the middle of the one before.
    // The radii run from 8.15 down to 1.55, which leaves bands 1.32 wide.
    for (int stripe = 0; stripe < 6; ++stripe)
        painter.circle({0, 0}, 8.15f - 1.32f * static_cast<float>(stripe),
                       rgb(stripe % 2 ? 0x4DB070 : 0x43A567));
    scatterAtEnds([&](Vec2 place) {
        // Five petals stand 72 degrees apart, and the yellow heart goes over their inner edges.
        for (float angle : {18.f, 90.f, 162.f, 234.f, 306.f})
            painter.circle(place + 0.25f * direction(angle), 0.16f, ui::cream.top);
        painter.circle(place, 0.15f, ui::yellow.top);
    });
}

} // namespace

PieceLook addPieceLook(Object& piece, int player) {
    const Tint tint = ui::playerTint(player);
    const auto paintGlow = [tint](Painter& painter) {
        // It fades to the same colour at zero alpha, so the rim of the glow keeps its hue.
        painter.glow({0, 0}, Vec2(2.6f), tint.top, tint.top.withAlpha(0));
    };
    const auto paintExhaust = [](Painter& painter) {
        // Negative x is behind the piece, which faces along its x axis.
        painter.ellipse({-0.8f, 0}, {0.5f, 0.26f}, rgb(0xFF9F3D));
        painter.ellipse({-0.7f, 0}, {0.32f, 0.14f}, ui::cream.top);
    };
    const ParticleStyle shards{.shape = ParticleShape::Square,
                               .colors = {tint.top, tint.side, ui::ink},
                               .burst = 16,
                               .size = {0.2f, 0.45f},
                               .speed = {2, 7},
                               .drag = 3,
                               .spin = {-500, 500}};

    // The picture is 1.45 wide, while the collider is only 0.8 across.
    Sprite& figure = ui::picture(piece, Picture("reach-centre/kart", tint), {0, 0}, 1.45f);
    figure.order = Pieces;
    figure.object().add<ui::PopIn>();
    // The result holds references into the piece's object and its children, so it must not be used
    // after the piece is destroyed.
    return {figure.object(), piece.child("glow").add<Drawing>(paintGlow, Glow).object(),
            piece.child("exhaust").add<Drawing>(paintExhaust).object(), piece.add<Particles>(shards, false),
            piece.add<Trail>(0.7f, 0.6f, tint.top)};
}

CentreLook::CentreLook() : crown_(object().child("crown")) {
    order = Centre;
    crown_.add<Sprite>("common/crown", 1.5f).order = Crown;
    party::keepSwinging(crown_, 0, 8, 1.8f);
}

void CentreLook::claim(int player) {
    tint_ = ui::playerTint(player);
    tween::field(*this, flood_, 1.f, 0.9f).ease(Ease::OutCubic);
    tween::scale(crown_, 3, 0.6f).delay(0.5f).ease(Ease::OutBack);
}

void CentreLook::draw(Painter& painter) const {
    // The flood is 0 until somebody wins, and nothing but the stand is painted before that.
    if (flood_ > 0) {
        painter.circle({0, 0}, flood_ * floodRadius, tint_.top.withAlpha(0.85f));
        for (int ray = 0; ray < 12; ++ray) {
            // Twelve rays, each 15 degrees wide with a gap of 15, turn by 40 degrees while the
            // flood grows. At half flood the radius is 4.05 and ray 1 spans 50 to 65 degrees.
            const float from = 30 * static_cast<float>(ray) + 40 * flood_;
            painter.sector({0, 0}, flood_ * floodRadius, from, from + 15, white.withAlpha(0.25f));
        }
    }
    ui::paintCoin(painter, {0, 0}, 1.2f, ui::cream, 0.1f);
    painter.circle({0, 0}, 1.02f, tint_.side);
}

void addBackdrop(Scene& scene, int backdrop) {
    // The order of the three painters is the backdrop's number, which must agree with the cases in
    // course(). A number outside 0 to 2 makes at() throw.
    scene.add("backdrop").add<Drawing>(std::array{paintSawmill, paintPond, paintLawn}.at(backdrop), Table);
}

void addTrack(Scene& scene, const Ring& ring) {
    // Only the radius is copied, since the ring may be gone by the time this is painted.
    const auto paint = [radius = ring.radius](Painter& painter) {
        painter.ring({0, 0}, radius, 0.42f, ui::ink.withAlpha(0.18f));
        painter.ring({0, 0}, radius, 0.14f, ui::ink.withAlpha(0.6f));
    };
    scene.add("track").add<Drawing>(paint, Tracks);
}

void addLaneLook(Object& lane, int player) {
    const auto paint = [tint = ui::playerTint(player)](Painter& painter) {
        const Vec2 start{laneLength, 0};
        const Color road = mix(ui::cream.top, tint.top, 0.15f);
        // The wide shape in the player's colour goes first and the narrower road over it, which
        // leaves an edge of 0.15 along the lane and round the pad.
        painter.line({0, 0}, start, laneWidth + 0.3f, tint.top);
        painter.circle(start, 1.05f, tint.top);
        painter.line({0, 0}, start, laneWidth, road);
        painter.circle(start, 0.9f, road);
        // The arrow's tip is at x = 8.45, between the pad and the outermost ring, and points to
        // the centre.
        const float x = laneLength - 1.75f;
        painter.polyline(std::array{Vec2(x + 0.3f, 0.35f), Vec2(x, 0), Vec2(x + 0.3f, -0.35f)}, 0.15f,
                         tint.top);
    };
    lane.add<Drawing>(paint, Lanes);
}

void addGateLook(Object& gate) {
    const auto paint = [](Painter& painter) {
        painter.line({0, -0.9f}, {0, 0.9f}, 0.34f, ui::ink);
        for (float y : {-0.72f, -0.24f, 0.24f, 0.72f})
            painter.line({-0.06f, y - 0.07f}, {0.06f, y + 0.07f}, 0.14f, ui::yellow.top);
    };
    gate.add<Drawing>(paint, Obstacles);
}

Object& addObstacleLook(Object& obstacle, Ring::Kind kind) {
    const bool saw = kind == Ring::Kind::Saws;
    // This is one and a half times the collider's diameter: 1.5 for a saw that is 1 across, 0.9
    // for a mine that is 0.6 across.
    const float width = 3 * (saw ? sawRadius : mineRadius);
    Sprite& look = ui::picture(obstacle, saw ? "reach-centre/saw" : "reach-centre/mine", {0, 0}, width);
    look.order = Obstacles;
    return look.object();
}

Object& addLampLook(Object& lamp, int player) {
    const auto paintBulb = [tint = ui::playerTint(player)](Painter& painter) {
        painter.ring({0, 0}, 0.34f, 0.07f, tint.top);
        painter.circle({0, 0}, 0.18f, tint.top);
    };
    const auto paintFlash = [](Painter& painter) {
        painter.glow({0, 0}, Vec2(1.3f), ui::yellow.top, transparent);
    };
    lamp.add<Drawing>(paintBulb, Tracks);
    // The flash is a child of its own, so hiding it leaves the bulb visible.
    return lamp.child("flash").add<Drawing>(paintFlash, Glow).object();
}

} // namespace thistlecap::reach_centre
