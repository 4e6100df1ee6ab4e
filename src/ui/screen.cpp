/*
 * Makes the basic objects of a screen and keeps track of where the players sit. A game records the
 * seats with `seatPlayers` on a scene, and panels later read them with `seatTurns` from the
 * running one. Both go through a single `Seating` component, found by its type.
 */
#include "ui/screen.h"

#include "engine/render/canvas.h"
#include "engine/render/stage.h"
#include "engine/render/still.h"

#include <algorithm>
#include <cmath>

namespace thistlecap::ui {
namespace {

/// Of players 1 to 4.
Vec2 cornerOf(int player) {
    // Players 1 and 2 get opposite corners, so a game for two has them face each other. Numbers
    // past 4 start over: 5 sits where 1 does.
    constexpr std::array corners{Anchor::bottomLeft, Anchor::topRight, Anchor::topLeft, Anchor::bottomRight};
    return corners[wrap(player - 1, 4)];
}

void paintBackdrop(Painter& painter, Picture dot) {
    constexpr float pitch = 132;
    const Vec2 size = stage().size;
    painter.glow({0, 0}, size * 0.72f, dusk, ink);
    // One row more than fits in half the height covers the edge: for 1080, 540 / 132 gives 4, and
    // row 5 lies at 660.
    const int rows = static_cast<int>(size.y / 2 / pitch) + 1;
    const int columns = static_cast<int>(size.x / 2 / pitch) + 1;
    for (int row = -rows; row <= rows; ++row)
        for (int column = -columns; column <= columns; ++column) {
            // Odd rows shift by half a pitch. For negative ones the remainder is -1, so the test
            // is against 0, not 1.
            const Vec2 place = Vec2(column, row) * pitch + Vec2(row % 2 == 0 ? 0 : pitch / 2, 0);
            painter.picture(dot, {place, Vec2(15)}, white.withAlpha(0.04f));
        }
}

/// Where a scene's players sit, on an object of its own.
struct Seating : Component {
    std::vector<int> turns{0};
};

} // namespace

Object& backdrop(Scene& scene) {
    Object& root = canvas(scene, "Backdrop", order::backdrop);
    root.add<Drawing>([dot = Picture("common/dot")](Painter& painter) { paintBackdrop(painter, dot); });
    root.add<Still>("backdrop");
    return root;
}

Object& canvas(Scene& scene, std::string name, int canvasOrder) {
    return scene.add(std::move(name)).add<Canvas>(canvasOrder).object();
}

Camera& flatCamera(Scene& scene, float halfHeight) {
    return scene.add("MainCamera").at(0, 0, -20).add<Camera>(Camera::Orthographic{halfHeight});
}

Object& pinned(Object& canvas, Vec2 anchor, Vec2 offset, std::string name) {
    return canvas.child(std::move(name)).add<Anchor>(anchor, offset).object();
}

Label& label(Object& parent, std::string text, Vec2 place, TextStyle style) {
    return parent.child("label").at(place).add<Label>(std::move(text), style);
}

Sprite& picture(Object& parent, Picture art, Vec2 place, float width, Color tint) {
    return parent.child("picture").at(place).add<Sprite>(art, width, tint);
}

Drawing& drawing(Object& parent, std::string name, std::function<void(Painter&)> paint) {
    return parent.child(std::move(name)).add<Drawing>(std::move(paint));
}

Seat seat(Object& canvas, int player) {
    const Vec2 corner = cornerOf(player);
    Object& place = pinned(canvas, corner, Vec2(0), "seat " + std::to_string(player));
    // At the top the turn by 180 also flips x. From the top right the edge runs left on the
    // screen, which is +x in the turned space, as it is from the bottom left; the other two
    // corners take -x.
    return {place.turned(180 * corner.y), corner.x == corner.y ? 1.f : -1.f};
}

float seatFacing(int player) {
    return 180 * cornerOf(player).y;
}

std::vector<float> seatFacings(int players) {
    std::vector<float> facings;
    for (int player = 1; player <= players; ++player)
        facings.push_back(seatFacing(player));
    return facings;
}

int quarterTurnsOf(float facing) {
    // The wrap brings negative angles into range: -90 gives -1, then 3.
    return wrap(static_cast<int>(std::lround(facing / 90)), 4);
}

void seatPlayers(Scene& scene, const std::vector<float>& facings) {
    Seating* found = scene.find<Seating>();
    Seating& seating = found ? *found : scene.add("Seats").add<Seating>();
    // Seats are replaced, not added to, and keep the order given without duplicates: 0, 180, 180,
    // 0 becomes 0, 2.
    seating.turns.clear();
    for (const float facing : facings)
        if (const int turns = quarterTurnsOf(facing);
            std::ranges::find(seating.turns, turns) == seating.turns.end())
            seating.turns.push_back(turns);
}

std::vector<int> seatTurns() {
    const Seating* seating = scene().find<Seating>();
    return seating ? seating->turns : std::vector{0};
}

} // namespace thistlecap::ui
