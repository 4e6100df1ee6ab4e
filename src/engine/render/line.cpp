/*
 * Turns lists of points into ribbons or rows of dots. A Line works its stroke out anew from its
 * points at each draw, while a Trail gathers marks in `onLateFrame` and only reads them in `draw`.
 */
#include "engine/render/line.h"

#include "engine/scene/game_time.h"

namespace thistlecap {
namespace {

/// Calls `put` with a point every `spacing` along a stroke.
template <class Put>
void walk(const std::vector<RibbonPoint>& stroke, float spacing, Put put) {
    constexpr int mostDots = 1000;
    int dots = 0;
    // The distance from the start of the current segment to the next dot. What is left over
    // carries across corners: with a spacing of 3 and segments of 4 and 5, dots lie at 0 and 3 on
    // the first, then at 2 and 5 on the second.
    float ahead = 0;
    for (std::size_t i = 1; i < stroke.size(); ++i) {
        const RibbonPoint& from = stroke[i - 1];
        const RibbonPoint& to = stroke[i];
        const float span = distance(from.position, to.position);
        for (; ahead <= span && dots++ < mostDots; ahead += spacing) {
            const float share = progressBetween(0, span, ahead);
            put({mix(from.position, to.position, share), mix(from.width, to.width, share),
                 mix(from.color, to.color, share)});
        }
        ahead -= span;
    }
}

} // namespace

void Line::draw(Painter& painter) const {
    if (points.size() < 2)
        return;
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        total += distance(points[i - 1], points[i]);

    const Mat4 toWorld = local ? object().drawnMatrix() : Mat4(1);
    // Widths and dot spacing grow with the object's x scale; an even scale is assumed.
    const float scale = length(Vec3(toWorld[0]));
    std::vector<RibbonPoint> stroke;
    float covered = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        covered += i > 0 ? distance(points[i - 1], points[i]) : 0;
        // Measured in the points' own units, before the matrix, just like `total`.
        const float share = progressBetween(0, total, covered);
        stroke.push_back({toWorld * Vec4(points[i], 1), scale * mix(width, endWidth.value_or(width), share),
                          white.withAlpha(mix(1.f, endAlpha, share))});
    }
    if (dotSpacing <= 0)
        return painter.ribbon(stroke, closed);

    // Repeats the first point so that dots also run along the closing edge.
    if (closed)
        stroke.push_back(stroke.front());
    walk(stroke, dotSpacing * scale, [&painter](const RibbonPoint& spot) {
        painter.pushFacing(spot.position);
        painter.circle({0, 0}, spot.width / 2, spot.color);
        painter.pop();
    });
}

Trail::Trail(float width, float duration, Color tint) : width(width), duration(duration) {
    color = tint;
    order = -1;
}

void Trail::onLateFrame() {
    // Ageing comes before the check of `emitting`, so that a trail that has stopped still fades
    // out.
    for (Mark& mark : marks_)
        mark.age += gameTime().delta;
    std::erase_if(marks_, [this](const Mark& mark) { return mark.age >= duration; });
    if (!emitting)
        return;
    // The last mark rides on the object until it is far enough from the one before to stay.
    const float leastGap = width / 2;
    // With a width of 0.4, the last mark is replaced until it lies 0.2 from the one before. A lone
    // mark stays, as the fixed start.
    const std::size_t count = marks_.size();
    if (count >= 2 && distance(marks_[count - 2].position, marks_.back().position) < leastGap)
        marks_.pop_back();
    marks_.push_back({object().drawnPosition(), 0});
}

void Trail::draw(Painter& painter) const {
    // An object at rest has its marks on one spot, which gives no stroke.
    if (marks_.size() < 2 || marks_.front().position == marks_.back().position)
        return;
    std::vector<RibbonPoint> stroke;
    stroke.reserve(marks_.size());
    for (const Mark& mark : marks_) {
        // Falls from 1 for a new mark to 0 at `duration`: at a quarter of that age, width and
        // alpha are at 0.75.
        const float youth = progressBetween(duration, 0, mark.age);
        stroke.push_back({mark.position, width * youth, white.withAlpha(youth)});
    }
    painter.ribbon(stroke);
}

} // namespace thistlecap
