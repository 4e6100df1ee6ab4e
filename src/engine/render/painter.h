#pragma once

#include "engine/render/picture.h"

#include <span>

namespace thistlecap {

class Pen;
struct TextLayout;

enum class Align { Left, Centre, Right };

/// Where a partly shown picture starts to fill. The round ones start at the top.
enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

/// One point of a stroke whose width and colour change along its way.
struct RibbonPoint {
    Vec3 position;
    float width;
    Color color;
};

/// How text looks. "<color=#RRGGBB>" and "</color>" in a text colour a part of it.
struct TextStyle {
    float size = 48; ///< The font size, in local units.
    Color color = white;
    Align align = Align::Centre; ///< Which end of the text lies at its place. It is centred in y.
    float width = 0;             ///< If above 0, a wider text shrinks to fit this width...
    bool wrap = false;           ///< ...or is broken into lines.
    float height = 0;            ///< If above 0, a taller text shrinks to fit.
    Color shadow = transparent;  ///< A copy in this colour lies just below the text.
    Color outline = transparent; ///< A rim in this colour runs round the letters.
    bool dieMark = false; ///< A lone "6" or "9" has a bar at its foot, as on a die, to read right turned.

    bool operator==(const TextStyle&) const = default;
};

/// Draws smooth-edged flat things in an object's local units, y up, later ones on top.
class Painter {
public:
    explicit Painter(Pen& pen) : pen_(pen) {}

    void box(Rect rect, float cornerRadius, Color color);
    /// A box that shades from `top` to `bottom`.
    void gradientBox(Rect rect, float cornerRadius, Color top, Color bottom);
    /// The line along a box's edge, centred on it.
    void boxOutline(Rect rect, float cornerRadius, float thickness, Color color);
    /// A box whose edge fades out over `blur`: a soft shadow or a glow.
    void softBox(Rect rect, float cornerRadius, float blur, Color color);

    void circle(Vec2 centre, float radius, Color color);
    void ellipse(Vec2 centre, Vec2 radii, Color color);
    /// The line along a circle's edge, centred on it.
    void ring(Vec2 centre, float radius, float thickness, Color color);
    /// A part of a ring with round ends, anticlockwise between two angles from +x.
    void arc(Vec2 centre, float radius, float thickness, float from, float to, Color color);
    /// A slice of a circle.
    void sector(Vec2 centre, float radius, float from, float to, Color color);
    /// An ellipse that shades from `inner` at its centre to `outer` at its edge.
    void glow(Vec2 centre, Vec2 radii, Color inner, Color outer);

    /// A stroke with round ends.
    void line(Vec2 from, Vec2 to, float thickness, Color color);
    void polyline(std::span<const Vec2> points, float thickness, Color color, bool closed = false);
    /// A filled outline that does not cross itself; it may be concave.
    void polygon(std::span<const Vec2> points, Color color);

    /// A picture stretched over a rectangle, multiplied by `color`.
    void picture(Picture picture, Rect rect, Color color = white);
    /// The share `amount`, 0..1, of such a picture.
    void picturePart(Picture picture, Rect rect, Fill fill, float amount, Color color = white);
    void text(std::string_view text, Vec2 place, const TextStyle& style);
    /// A text that was laid out before; only the colours of `style` count.
    void text(const TextLayout& layout, Vec2 place, const TextStyle& style);

    /// A stroke that faces the viewer, in world units whatever the object's pose.
    void ribbon(std::span<const RibbonPoint> points, bool closed = false);

    /// Moves, turns and scales all that is drawn until the matching pop.
    void push(Vec2 offset, float angle = 0, Vec2 scale = Vec2(1));
    /// Until the matching pop, draws about a point of the world, in world units, facing the viewer.
    void pushFacing(Vec3 worldPoint, float angle = 0, Vec2 scale = Vec2(1));
    void pop();
    /// The angle for pushFacing that points +x along a direction of the world.
    float facingAngle(Vec3 worldDirection) const;

    /// The layer below these calls, for the engine's own drawables.
    Pen& pen() { return pen_; }

private:
    Pen& pen_;
};

/// The room that a text takes.
Vec2 measureText(std::string_view text, const TextStyle& style);

} // namespace thistlecap
