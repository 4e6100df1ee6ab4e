/*
 * Paints the raised and sunken shapes that the interface is made of, from flat layers laid one
 * over another. The order of the calls matters, as each layer hides part of the one before:
 * shadow, then side, then top. Raised shapes let their side show below the top, and wells and
 * tables let a darker wall show above the floor. Larger pieces are put together from `paintSlab`
 * and `paintCoin`.
 */
#include "ui/paint.h"

namespace thistlecap::ui {
namespace {

// Cells lie one unit apart, so a tolerance of 0.1 absorbs rounding without mistaking a neighbour.
bool holds(std::span<const Vec2> cells, Vec2 place) {
    return std::any_of(cells.begin(), cells.end(),
                       [place](Vec2 cell) { return distance(cell, place) < 0.1f; });
}

/// Paints each pair, and each square, of neighbouring cells as one rounded box; together they make the
/// shape.
void paintShape(Painter& painter, std::span<const Vec2> cells, Rect cell, Color color) {
    // Cells of 0.95 at (0, 0) and (1, 0) give one box 1.95 wide about (0.5, 0). The step (1, 1)
    // asks for all four cells of a square, and its box closes the small hole that the pairs leave
    // in the middle.
    for (const Vec2 from : cells)
        for (const Vec2 step : {Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)})
            if (holds(cells, from + step) && holds(cells, from + Vec2(step.x, 0)) &&
                holds(cells, from + Vec2(0, step.y)))
                painter.box({from + step / 2.f + cell.centre, cell.size + step}, 0.16f, color);
}

} // namespace

// The side and shadow hang below `face`, so a caller must leave room there. With a corner of 50
// and a depth of 13, the strip beneath is 2 * (50 + 26) = 152 high, however tall the face.
void paintSlab(Painter& painter, Rect face, float cornerRadius, Tint tint, float depth) {
    // Side and shadow show only along the bottom, so a large slab need not fill its area three times.
    const float height = std::min(face.size.y, 2 * (cornerRadius + 2 * depth));
    const Rect foot{{face.centre.x, face.min().y + height / 2}, {face.size.x, height}};
    painter.softBox(foot.moved({0, -1.7f * depth}), cornerRadius, depth, shade);
    painter.box(foot.moved({0, -depth}), cornerRadius, tint.side);
    painter.box(face, cornerRadius, tint.top);
}

void paintGlossySlab(Painter& painter, Rect face, float cornerRadius, Tint tint, float depth) {
    paintSlab(painter, face, cornerRadius, tint, depth);
    const float thickness = 1.1f * depth;
    const float y = face.max().y - 1.2f * thickness;
    painter.line({face.min().x + cornerRadius, y}, {face.max().x - cornerRadius, y}, thickness,
                 mix(tint.top, white, 0.3f));
}

void paintCoin(Painter& painter, Vec2 centre, float radius, Tint tint, float depth) {
    painter.circle(centre + Vec2(0.3f, -1.8f) * depth, radius, shade.withAlpha(0.25f));
    painter.circle(centre - Vec2(0, depth), radius, tint.side);
    painter.circle(centre, radius, tint.top);
}

// For a radius of 36 the ring lies at 21.6 and the glint at about 29, between the ring and the
// edge.
void paintPuck(Painter& painter, Vec2 centre, float radius, Tint tint) {
    paintCoin(painter, centre, radius, tint, 0.13f * radius);
    painter.ring(centre, 0.6f * radius, 0.1f * radius, tint.light());
    painter.arc(centre, 0.81f * radius, 0.09f * radius, 112, 158, mix(tint.top, white, 0.65f));
}

void paintTiles(Painter& painter, std::span<const Vec2> cells, Tint tint) {
    paintShape(painter, cells, {.size = Vec2(0.95f)}, tint.side);
    // The top layer is lower by 0.12 but raised by 0.06, so both layers share their upper edge and
    // the side shows as a strip of 0.12 below.
    paintShape(painter, cells, {{0, 0.06f}, {0.95f, 0.83f}}, tint.top);
}

void paintWell(Painter& painter, Rect rect, float cornerRadius, Color color) {
    const float wall = std::min(0.06f * rect.size.y, 0.25f * cornerRadius);
    // The black takes the colour's own alpha, so that mixing darkens a see-through well without
    // making it more solid.
    painter.box(rect, cornerRadius, mix(color, black.withAlpha(color.a), 0.22f));
    // Shorter by the wall and moved down by half of it, the floor meets the bottom edge and leaves
    // the dark strip at the top.
    painter.box({rect.centre - Vec2(0, wall / 2), rect.size - Vec2(0, wall)}, cornerRadius, color);
}

void paintTable(Painter& painter, Rect field, float rimWidth, Color surface, Tint rim) {
    paintSlab(painter, field.grown(rimWidth), 1.6f * rimWidth, rim, 0.5f * rimWidth);
    const float corner = 0.7f * rimWidth;
    const float wall = 0.22f * rimWidth;
    // The wall reaches down just four corners from the field's top, as the surface painted next
    // covers all but its upper edge.
    const Rect upperWall{{field.centre.x, field.max().y - 2 * corner}, {field.size.x, 4 * corner}};
    painter.box(upperWall, corner, mix(surface, ink, 0.3f));
    painter.box({field.centre - Vec2(0, wall / 2), field.size - Vec2(0, wall)}, corner, surface);
}

Rect paintWindowRim(Painter& painter, Vec2 size, Tint tint) {
    constexpr float corner = 34;
    constexpr float thickness = 26;
    const Rect rim = Rect{.size = size}.grown(3);
    painter.boxOutline(rim.moved({0, -9}), corner, thickness, tint.side);
    painter.boxOutline(rim, corner, thickness, tint.top);
    const Rect gauge{{0, size.y / 2}, {250, 24}};
    // The gauge's frame is 24 + 2 * 14 = 52 high, so a corner of 26 gives it round ends. It is
    // painted after the rim that it sits on, and the inner rectangle is returned for the caller to
    // fill.
    paintSlab(painter, gauge.grown(14), 26, tint, 7);
    return gauge;
}

void paintBar(Painter& painter, Rect rect, float amount, Color fill, Color track) {
    painter.box(rect, rect.size.y / 2, track);
    // The fill is just as long as its share. Shorter than the track is high, it is a dot in the round end.
    const float width = rect.size.x * clamp01(amount);
    // In a bar 200 by 20, a share of 0.05 is a dot 10 across, and a half is 100 by 20.
    const float height = std::min(rect.size.y, width);
    if (width > 0)
        painter.box({{rect.min().x + width / 2, rect.centre.y}, {width, height}}, height / 2, fill);
}

} // namespace thistlecap::ui
