/*
 * Maps a drawable's local points to clip space and its colours to bytes, and passes the result to
 * a batch. A view has to be set before begin, which turns it into the first plane, the tint and
 * the visible bounds that the other methods read. Nested planes are stacked on top of that first
 * one.
 */
#include "engine/render/backend/pen.h"

#include "engine/render/backend/outline.h"

namespace thistlecap {

Plane Plane::nested(Vec2 offset, float angle, Vec2 scale) const {
    // Angle 0 takes the exact axis, so an upright plane keeps the zeros that snapped tests for.
    const Vec2 way = angle == 0 ? Vec2(1, 0) : direction(angle);
    return {(x * way.x + y * way.y) * scale.x, (y * way.x - x * way.y) * scale.y, at(offset)};
}

void Pen::begin(const Mat4& toWorld, Color tint, gl::Region scissor) {
    planes_.assign(1, {view_.toClip * toWorld[0], view_.toClip * toWorld[1], view_.toClip * toWorld[3]});
    tint_ = tint;
    batch_.setScissor(scissor);
    // With margin 1, a scissor that starts at pixel 100 of 400 gives 99 / 400 * 2 - 1 = -0.505.
    visibleLow_ = (Vec2(scissor.corner) - edgeMargin) / view_.screenPixels * 2.f - 1.f;
    visibleHigh_ = (Vec2(scissor.corner + scissor.size) + edgeMargin) / view_.screenPixels * 2.f - 1.f;
}

void Pen::pop() {
    // The plane set by begin stays, so plane() has one to return.
    if (planes_.size() > 1)
        planes_.pop_back();
}

Plane Pen::facing(Vec3 worldPoint) const {
    const Mat4& toClip = view_.toClip;
    return {toClip * Vec4(view_.right, 0), toClip * Vec4(view_.up, 0), toClip * Vec4(worldPoint, 1)};
}

Vec2 Pen::pixelScale(Vec2 point, Vec2 axis) const {
    constexpr float leastDepth = 0.01f;
    constexpr float leastArea = 1e-12f;
    const Plane& on = plane();
    const Vec4 clip = on.at(point);
    const float nearness = 1 / std::max(std::abs(clip.w), leastDepth);
    const auto onScreen = [&](Vec2 way) {
        // How far a step moves the point on the screen, corrected for the change of w along the
        // way.
        const Vec4 step = on.x * way.x + on.y * way.y;
        return (Vec2(step) - Vec2(clip) * (step.w * nearness)) * view_.screenPixels * (nearness / 2);
    };
    const Vec2 along = onScreen(axis);
    const Vec2 across = onScreen(outline::leftOf(axis));
    // Under a shear, what counts is the distance between parallel edges.
    const float area = std::abs(outline::cross(along, across));
    // Steps of (100, 0) and (100, 100) give an area of 10000, hence about 71 and 100 pixels. Edge
    // on, the zero also avoids dividing by a length of 0.
    return area > leastArea ? Vec2(area / length(across), area / length(along)) : Vec2(0);
}

Vec2 Pen::snapped(Vec2 point) const {
    const Plane& on = plane();
    if (on.inPerspective() || on.x.y != 0 || on.y.x != 0 || on.x.x == 0 || on.y.y == 0)
        return point;
    // The nudge sends an edge that lies on a pixel's centre the same way for both of its boxes.
    constexpr float nudge = 0.01f;
    const Vec2 half = view_.screenPixels / 2.f;
    const Vec2 pixel = (Vec2(on.at(point)) / on.origin.w + 1.f) * half;
    // Turns the shift in pixels back into local units by undoing the division by w and the axis's
    // scale.
    return point + (glm::round(pixel + nudge) - pixel) / half * on.origin.w / Vec2(on.x.x, on.y.y);
}

bool Pen::maySee(Rect rect) const {
    const Plane& on = plane();
    if (on.inPerspective())
        return true;
    const Vec4 centre = on.at(rect.centre);
    const Vec2 reach = (glm::abs(Vec2(on.x) * rect.size.x) + glm::abs(Vec2(on.y) * rect.size.y)) / 2.f;
    // The bounds are multiplied by w instead of dividing the centre by it. They already include
    // the edge margin.
    const Vec2 aboveLow = Vec2(centre) + reach - visibleLow_ * centre.w;
    const Vec2 belowHigh = visibleHigh_ * centre.w - Vec2(centre) + reach;
    return aboveLow.x > 0 && aboveLow.y > 0 && belowHigh.x > 0 && belowHigh.y > 0;
}

Bitmap::Pixel Pen::ink(Color color) const {
    const Color mixed = color * tint_;
    const float alpha = clamp01(mixed.a) * 255;
    const auto byte = [alpha](float channel) {
        // Multiplies by alpha: red at alpha 0.5 gives 128, 0, 0, 128. Clamping keeps a channel
        // from exceeding alpha.
        return static_cast<std::uint8_t>(clamp01(channel) * alpha + 0.5f);
    };
    return {byte(mixed.r), byte(mixed.g), byte(mixed.b), byte(1)};
}

void Pen::quad(const std::array<FlatVertex, 4>& corners, GLuint texture, float pixels) {
    static constexpr std::array<std::uint32_t, 6> indices{0, 1, 2, 0, 2, 3};
    batch_.add(corners, indices, texture, pixels);
}

} // namespace thistlecap
