/*
 * Paints the field, planets, homes, stars and characters with vector shapes and a few pictures.
 * What must turn with its object goes on the object or a child of it; light and shadow go through
 * paintedBeside onto a separate object that stays still. The Order values fix what covers what
 * across these separate objects. The functions that return parts leave it to their callers to
 * show, hide or animate them.
 */
#include "party/star-launch/art.h"

#include "engine/core/random.h"
#include "engine/render/particles.h"
#include "ui/effects.h"
#include "ui/paint.h"
#include "ui/screen.h"

namespace thistlecap::star_launch {
namespace {

// Lower values lie further back. Markings sit between Ground and Shine, so a planet's craters turn
// over its disc and under its highlight.
enum Order { Sky = -10, Ground = -8, Markings = -7, Shine = -6, Stars = 1, Aim = 2, Figure = 3 };

constexpr Color space = rgb(0x141E4E);
constexpr Color fence = rgb(0xFF6FD8);
constexpr std::array<Tint, 4> planetTints{{{rgb(0xFF9F5A), rgb(0xC96A2E)},
                                           {rgb(0x5FD9D4), rgb(0x2C9AA3)},
                                           {rgb(0xC49BFF), rgb(0x8459D1)},
                                           {rgb(0xFF9CC2), rgb(0xCC5F8F)}}};

Object& painted(Object& parent, std::string name, Order order, std::function<void(Painter&)> paint) {
    return parent.child(std::move(name)).add<Drawing>(std::move(paint), order).object();
}

/// What lies where `turning` does, but stands still.
void paintedBeside(Object& turning, Order order, std::function<void(Painter&)> paint) {
    // The place is read once and the new object has no tie to `turning`, so `turning` must already
    // be where it belongs, and may spin but not travel.
    scene().add("ground").at(turning.position()).add<Drawing>(std::move(paint), order);
}

void paintFence(Painter& painter) {
    constexpr float tooth = 0.2f;
    for (int axis : {0, 1}) {
        // The top and bottom edges get 2 * 6.4 / 0.2 = 64 teeth and the sides 50. Rounding
        // matters, since a float quotient just under 64 would otherwise be cut to 63.
        const int teeth = static_cast<int>(std::round(2 * fieldHalf[axis] / tooth));
        for (float side : {-1.f, 1.f}) {
            std::vector<Vec2> zigzag(teeth - 1);
            for (int i = 1; i < teeth; ++i) {
                zigzag[i - 1][axis] = static_cast<float>(i) * tooth - fieldHalf[axis];
                // Even points lie 0.06 inside the edge and odd ones 0.17, which makes the teeth.
                // `1 - axis` is the coordinate across the edge.
                zigzag[i - 1][1 - axis] = side * (fieldHalf[1 - axis] - (i % 2 == 0 ? 0.06f : 0.17f));
            }
            painter.polyline(zigzag, 0.045f, fence);
        }
    }
}

void paintSky(Painter& painter) {
    ui::paintTable(painter, {.size = 2.f * fieldHalf}, 0.2f, space);
    painter.glow({-2.2f, 1.4f}, {4, 3.3f}, rgb(0x7B4FC9, 0.4f), rgb(0x7B4FC9, 0));
    painter.glow({2.4f, -1.5f}, {3.8f, 3.2f}, rgb(0x2273C4, 0.4f), rgb(0x2273C4, 0));
    // A fixed seed gives the same stars on each repaint, and leaves the game's shared random
    // numbers alone.
    Random scatter(7);
    for (int i = 0; i < 90; ++i) {
        // The shares reach 6.08 across and 4.65 up, so the stars stay inside the fence, whose
        // inner points are at 6.23 and 4.83.
        const Vec2 share{scatter.between(-0.95f, 0.95f), scatter.between(-0.93f, 0.93f)};
        const float radius = scatter.between(0.015f, 0.04f);
        painter.circle(share * fieldHalf, radius, white.withAlpha(scatter.between(0.2f, 0.7f)));
    }
    paintFence(painter);
}

void paintCraters(Painter& painter, float radius, Tint tint) {
    struct Crater {
        float angle, reach, size;
    };
    // Reach and size are shares of the planet's radius. The outermost rim ends at 0.72 + 0.1 +
    // 0.035 = 0.855. The edge of the off-centre lit disc in addBoardLook comes as near as 0.858,
    // so the craters stay on it at any turn.
    constexpr std::array<Crater, 6> craters{{{10, 0.55f, 0.24f},
                                             {85, 0.66f, 0.13f},
                                             {150, 0.5f, 0.19f},
                                             {205, 0.72f, 0.1f},
                                             {270, 0.55f, 0.17f},
                                             {200, 0.1f, 0.1f}}};
    for (const Crater& crater : craters) {
        const Vec2 place = direction(crater.angle) * crater.reach * radius;
        painter.circle(place, (crater.size + 0.035f) * radius, mix(tint.top, white, 0.25f));
        painter.circle(place, crater.size * radius, mix(tint.top, tint.side, 0.7f));
    }
}

} // namespace

CharacterLook addCharacterLook(Object& character, int player) {
    const Tint tint = ui::playerTint(player);
    Sprite& figure = ui::picture(character, Picture("star-launch/pilot", tint), {0, 0}, 1.12f);
    figure.order = Figure;
    figure.object().add<ui::PopIn>();

    Object& arrow = painted(character, "arrow", Aim, [tint](Painter& painter) {
        const std::array<Vec2, 3> head{{{1.05f, 0.2f}, {1.28f, 0}, {1.05f, -0.2f}}};
        painter.line({0.66f, 0}, head[1], 0.13f, tint.top);
        painter.polyline(head, 0.13f, tint.top);
    });
    Object& aim = painted(character, "aim", Aim, [tint](Painter& painter) {
        for (float dot : {0.f, 1.f, 2.f, 3.f})
            painter.circle({0.66f + 0.24f * dot, 0}, 0.07f - 0.01f * dot, tint.light());
    });
    Object& flame = painted(character, "flame", Aim, [](Painter& painter) {
        painter.ellipse({-0.58f, 0}, {0.38f, 0.18f}, rgb(0xFF9F3D));
        painter.ellipse({-0.5f, 0}, {0.26f, 0.1f}, ui::cream.top);
    });
    return {figure.object(), arrow, aim, flame, character.add<Trail>(0.5f, 0.3f, tint.top.withAlpha(0.7f))};
}

void addSky(Scene& scene) {
    scene.add("sky").add<Drawing>(paintSky, Sky);
}

void addBoardLook(Object& board, float radius) {
    // Rounding first keeps a float just under a whole number from slipping to the tint before:
    // 0.95 gives 19 and tint 3, 1.2 gives 24 and tint 0.
    const Tint tint = planetTints[static_cast<std::size_t>(std::round(radius * 20)) % planetTints.size()];
    paintedBeside(board, Ground, [=](Painter& painter) {
        painter.glow({0, 0}, Vec2(radius + 0.8f), tint.top.withAlpha(0.5f), tint.top.withAlpha(0));
        painter.circle({0, 0}, radius, tint.side);
        // Smaller and shifted up and left, so that the darker disc shows as a shadow, widest at
        // the lower right.
        painter.circle(Vec2(-0.03f, 0.06f) * radius, 0.925f * radius, tint.top);
    });
    board.add<Drawing>([=](Painter& painter) { paintCraters(painter, radius, tint); }, Markings);
    paintedBeside(board, Shine, [=](Painter& painter) {
        painter.arc({0, 0}, 0.86f * radius, 0.07f * radius, 105, 150, white.withAlpha(0.65f));
    });
}

void addHomeLook(Object& home, int player) {
    const Tint tint = ui::playerTint(player);
    paintedBeside(home, Ground, [tint](Painter& painter) {
        painter.glow({0, 0}, Vec2(0.95f), tint.top.withAlpha(0.6f), tint.top.withAlpha(0));
        ui::paintPuck(painter, {0, 0}, homeRadius - 0.06f, tint);
    });
    const auto paintArm = [](Painter& painter) {
        painter.line({0, 0}, {0.4f, 0}, 0.2f, ui::cream.side);
        painter.circle({0, 0}, 0.19f, ui::cream.top);
    };
    home.add<Drawing>(paintArm, Markings);
}

Object& addStarLook(Object& star) {
    return painted(star, "look", Stars, [art = Picture("common/star")](Painter& painter) {
        painter.glow({0, 0}, Vec2(0.8f), ui::yellow.top.withAlpha(0.5f), ui::yellow.top.withAlpha(0));
        painter.picture(art, {.size = Vec2(0.9f)});
    });
}

Object& addBonusLook(Object& star) {
    return painted(star, "look", Aim, [art = Picture("common/star")](Painter& painter) {
        painter.glow({0, 0}, Vec2(0.95f), fence.withAlpha(0.8f), fence.withAlpha(0));
        painter.picture(art, {.size = Vec2(1.12f)});
        painter.text("×3", {0, -0.02f}, {.size = 0.36f, .color = ui::ink});
    });
}

Object& addPortalLook(Object& star) {
    return painted(star, "portal", Stars, [](Painter& painter) {
        painter.circle({0, 0}, 1.5f, ui::ink);
        // Three like arms, 120 degrees apart. Further in, the arcs start later and are shorter
        // (90, 80 and 65 degrees), which gives the swirl.
        for (float arm : {0.f, 120.f, 240.f}) {
            painter.arc({0, 0}, 1.5f, 0.2f, arm, arm + 90, fence);
            painter.arc({0, 0}, 1.05f, 0.18f, arm + 50, arm + 130, ui::thistle.top);
            painter.arc({0, 0}, 0.6f, 0.16f, arm + 100, arm + 165, ui::thistle.side);
        }
    });
}

} // namespace thistlecap::star_launch
