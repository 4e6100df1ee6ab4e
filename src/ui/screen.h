#pragma once

#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/widgets/anchor.h"
#include "ui/theme.h"

// The plain parts of a screen. Each call adds one object and returns what is worth keeping of it.
namespace thistlecap::ui {

/// The violet table that lies behind everything.
Object& backdrop(Scene& scene);
/// A root whose children are laid out in stage units.
Object& canvas(Scene& scene, std::string name = "Canvas", int canvasOrder = order::controls);
/// A flat view from z = -20, on an object named "MainCamera", that shows the world from -halfHeight to
/// halfHeight.
Camera& flatCamera(Scene& scene, float halfHeight);

/// An empty child of a canvas, pinned to a place on the real screen.
Object& pinned(Object& canvas, Vec2 anchor, Vec2 offset, std::string name = "pinned");
Label& label(Object& parent, std::string text, Vec2 place, TextStyle style = bodyText);
Sprite& picture(Object& parent, Picture art, Vec2 place, float width, Color tint = white);
Drawing& drawing(Object& parent, std::string name, std::function<void(Painter&)> paint);

/// The x of entry `index` in a centred row of `count`.
constexpr float spread(int index, int count, float pitch) {
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * pitch;
}

/// A player's corner of the screen. Red sits bottom left, blue top right, yellow top left, green bottom
/// right.
struct Seat {
    Object& corner; ///< Lies in the corner, and is upside down for those who sit at the top.
    float inwards;  ///< The sign of x that leads from `corner` along the player's edge.

    /// The place so far along the edge and so far in from it, in the space of `corner`.
    Vec2 place(float along, float in) const { return {inwards * along, in}; }
};
Seat seat(Object& canvas, int player);
/// The angle that turns a text to the player in that seat: 180 for the top ones, else 0.
float seatFacing(int player);
/// The same for players 1 to `players`.
std::vector<float> seatFacings(int players);

/// Says where the players of a scene sit round the screen, as the angles that turn a text to face each: 0 at
/// the near edge, 180 at the far one, 90 and -90 at the sides. The result panel and the banners for all reach
/// every seat. Unless a game says otherwise, there is only the near edge.
void seatPlayers(Scene& scene, const std::vector<float>& facings);
/// The quarter turns anticlockwise, 0 to 3, that are nearest to a facing.
int quarterTurnsOf(float facing);
/// The seats of the running scene, each facing once, in quarter turns anticlockwise from the near edge: 0
/// to 3.
std::vector<int> seatTurns();

} // namespace thistlecap::ui
