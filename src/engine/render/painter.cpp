/*
 * Turns Painter's calls into the few primitives of `shapes`: boxes, glows, strokes and polygons.
 * Circles, ellipses and rings are boxes with corners as round as they can be, while arcs and
 * sectors become points for a stroke or a polygon. The Pen behind `pen_` holds a stack of planes
 * that places whatever is drawn, so each push needs its pop, and a call's result depends on the
 * pushes before it. Sizes in pixels are asked of the Pen where smoothness or sharpness depends on
 * them.
 */
#include "engine/render/painter.h"

#include "engine/render/backend/shapes.h"

namespace thistlecap {
namespace {

/// The radius, or the largest that a rectangle has room for.
Vec2 cornerRadii(Rect rect, float radius) {
    // A box of 100 by 40 with radius 30 gets 20. The absolute values let a mirrored rectangle with
    // a negative size keep its corners.
    return Vec2(std::clamp(radius, 0.f, std::min(std::abs(rect.size.x), std::abs(rect.size.y)) / 2));
}

/// Square-cornered boxes are laid on whole pixels, so that no seam shows between neighbours.
Rect onWholePixels(const Pen& pen, Rect rect) {
    constexpr float leastPixels = 8;
    const Vec2 pixels = rect.size * pen.pixelScale(rect.centre);
    // Rounding a thin box would change its width visibly, or make equal lines differ.
    if (std::min(pixels.x, pixels.y) < leastPixels)
        return rect;
    // The corners are snapped, not the centre and size, so that two boxes sharing an edge round it
    // to the same pixel.
    const Vec2 low = pen.snapped(rect.min());
    const Vec2 high = pen.snapped(rect.max());
    return {(low + high) / 2.f, high - low};
}

/// Points along a part of a circle, close enough for it to look round.
std::vector<Vec2> arcPoints(const Pen& pen, Vec2 centre, float radius, float from, float to) {
    constexpr float allowedSag = 0.12f; // In pixels.
    const Vec2 scale = pen.pixelScale(centre);
    const float pixels = std::max(radius * std::max(scale.x, scale.y), 1.f);
    // A chord over an angle t strays from its circle by about radius * t * t / 8, solved here for
    // t. At a radius of 96 pixels that is 0.1 radians or 5.7 degrees, so a quarter circle takes 16
    // steps. The limits keep tiny arcs from turning into triangles and huge ones from taking
    // endless points.
    const float stepAngle = std::clamp(degrees(std::sqrt(8 * allowedSag / pixels)), 1.f, 30.f);
    const int steps = std::max(static_cast<int>(std::ceil(std::abs(to - from) / stepAngle)), 1);
    std::vector<Vec2> points;
    for (int step = 0; step <= steps; ++step)
        points.push_back(centre + radius * direction(mix(from, to, static_cast<float>(step) / steps)));
    return points;
}

} // namespace

void Painter::box(Rect rect, float cornerRadius, Color color) {
    gradientBox(rect, cornerRadius, color, color);
}

void Painter::gradientBox(Rect rect, float cornerRadius, Color top, Color bottom) {
    if (cornerRadius <= 0)
        rect = onWholePixels(pen_, rect);
    shapes::paintBox(pen_, {rect, cornerRadii(rect, cornerRadius)}, top, bottom);
}

void Painter::boxOutline(Rect rect, float cornerRadius, float thickness, Color color) {
    // The shape is enlarged by half the thickness, corners included, to centre the line on the
    // edge: radius 10 and thickness 4 give an outer radius of 12.
    const Vec2 radii = cornerRadii(rect, cornerRadius) + thickness / 2;
    if (thickness > 0)
        shapes::paintBox(pen_, {rect.grown(thickness / 2), radii, thickness}, color, color);
}

void Painter::softBox(Rect rect, float cornerRadius, float blur, Color color) {
    // Corners sharper than the blur would show as creases.
    const Vec2 radii = cornerRadii(rect, std::max(cornerRadius, blur / 2));
    shapes::paintBox(pen_, {.rect = rect, .radii = radii, .blur = std::max(blur, 0.f)}, color, color);
}

void Painter::circle(Vec2 centre, float radius, Color color) {
    ellipse(centre, Vec2(radius), color);
}

void Painter::ellipse(Vec2 centre, Vec2 radii, Color color) {
    radii = glm::max(radii, 0.f);
    shapes::paintBox(pen_, {{centre, radii * 2.f}, radii}, color, color);
}

void Painter::ring(Vec2 centre, float radius, float thickness, Color color) {
    boxOutline({centre, Vec2(2 * std::max(radius, 0.f))}, radius, thickness, color);
}

void Painter::arc(Vec2 centre, float radius, float thickness, float from, float to, Color color) {
    // A full turn or more goes to `ring`, which has no ends to meet. Equal angles must stop here,
    // as `arcPoints` would still return two coinciding points.
    if (std::abs(to - from) >= 360)
        ring(centre, radius, thickness, color);
    else if (from != to)
        polyline(arcPoints(pen_, centre, radius, from, to), thickness, color);
}

void Painter::sector(Vec2 centre, float radius, float from, float to, Color color) {
    if (std::abs(to - from) >= 360)
        return circle(centre, radius, color);
    // The centre closes the slice. Beyond 180 degrees the outline is concave, which `polygon`
    // allows.
    std::vector<Vec2> points = arcPoints(pen_, centre, radius, from, to);
    points.push_back(centre);
    polygon(points, color);
}

void Painter::glow(Vec2 centre, Vec2 radii, Color inner, Color outer) {
    shapes::paintGlow(pen_, centre, radii, inner, outer);
}

void Painter::line(Vec2 from, Vec2 to, float thickness, Color color) {
    polyline(std::array{from, to}, thickness, color);
}

void Painter::polyline(std::span<const Vec2> points, float thickness, Color color, bool closed) {
    if (thickness <= 0 || color.a <= 0)
        return;
    std::vector<shapes::StrokePoint> stroke;
    stroke.reserve(points.size());
    for (const Vec2 point : points)
        stroke.push_back({point, thickness / 2, color});
    shapes::paintStroke(pen_, std::move(stroke), closed);
}

void Painter::polygon(std::span<const Vec2> points, Color color) {
    shapes::paintPolygon(pen_, points, color);
}

void Painter::ribbon(std::span<const RibbonPoint> points, bool closed) {
    // Drawn in the screen's own plane, in pixels, each point at its own depth.
    constexpr float leastDepth = 0.01f;
    const Vec2 half = pen_.view().screenPixels / 2.f;
    std::vector<shapes::StrokePoint> stroke;
    stroke.reserve(points.size());
    for (const RibbonPoint& point : points) {
        // At `w` near 0 or below, the point is level with the viewer or behind, and the division
        // would blow up or mirror it. Such points are left out, and their neighbours are joined
        // directly.
        const Plane facing = pen_.facing(point.position);
        if (facing.origin.w < leastDepth)
            continue;
        const Vec3 place = Vec3(facing.origin) / facing.origin.w;
        // Turns a length in world units at this depth into pixels: with `facing.y.y` 2, `w` 10 and
        // a half height of 500 pixels, a unit is 100 pixels, and a width of 0.1 gives a half width
        // of 5.
        const float pixelsPerUnit = facing.y.y / facing.origin.w * half.y;
        stroke.push_back(
            {Vec2(place) * half, std::max(point.width, 0.f) / 2 * pixelsPerUnit, point.color, place.z});
    }
    // This plane undoes the scaling by `half`, so that the stroke's pixels land where the points
    // were projected.
    pen_.push({{1 / half.x, 0, 0, 0}, {0, 1 / half.y, 0, 0}, {0, 0, 0, 1}});
    shapes::paintStroke(pen_, std::move(stroke), closed);
    pen_.pop();
}

void Painter::push(Vec2 offset, float angle, Vec2 scale) {
    // Nested in the plane now in force, so pushes add up.
    pen_.push(pen_.plane().nested(offset, angle, scale));
}

void Painter::pushFacing(Vec3 worldPoint, float angle, Vec2 scale) {
    pen_.push(pen_.facing(worldPoint).nested({0, 0}, angle, scale));
}

void Painter::pop() {
    pen_.pop();
}

float Painter::facingAngle(Vec3 worldDirection) const {
    // Measures the direction along the viewer's right and up. The part along the line of sight is
    // lost, so a direction straight towards the viewer has no meaningful angle.
    return angleOf({dot(worldDirection, pen_.view().right), dot(worldDirection, pen_.view().up)});
}

} // namespace thistlecap
