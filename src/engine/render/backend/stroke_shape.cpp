#include "engine/render/backend/outline.h"
#include "engine/render/backend/shapes.h"

#include <optional>

// Each stretch of a stroke is a capsule. Neighbours are cut along the line that halves their corner,
// so that a translucent stroke is not painted twice where they meet.
namespace thistlecap::shapes {
namespace {

using outline::leftOf;

/// A point of a stroke, and how the quads on either side of it end.
struct Joint {
    StrokePoint point;
    float reach; ///< Its radius with room for the smooth edge.
    std::optional<Vec2>
        cut; ///< From the point to the left corner that both share; if empty, each ends round.
};

Joint jointAt(const Pen& pen, const StrokePoint& point, Vec2 in, Vec2 out) {
    constexpr float leastScale = 1e-6f;
    constexpr float leastOpening = 0.2f;
    const Vec2 scale = pen.pixelScale(point.position);
    const float pixel = 1 / std::max(std::min(scale.x, scale.y), leastScale);
    Joint joint{point, std::max(point.radius, pixel / 2) + Pen::edgeMargin * pixel};

    const float shorter = std::min(length(in), length(out));
    if (shorter == 0)
        return joint;
    in /= length(in);
    out /= length(out);
    const float opening = 1 + dot(in, out);
    if (opening > leastOpening) {
        const Vec2 cut = leftOf(in + out) / opening * joint.reach;
        if (std::abs(dot(cut, in)) <= shorter / 2)
            joint.cut = cut;
    }
    return joint;
}

void paintStretch(Pen& pen, const Joint& from, const Joint& to) {
    const Vec2 way = to.point.position - from.point.position;
    const float span = length(way);
    const Vec2 axis = span > 0 ? way / span : Vec2(1, 0);
    const Vec2 centre = from.point.position + way / 2.f;
    const Vec2 scale = pen.pixelScale(centre, axis);
    if (scale.y <= 0)
        return;

    const auto corner = [&](const Joint& joint, float end, float side) {
        const Vec2 step = joint.cut ? *joint.cut * side : (leftOf(axis) * side + axis * end) * joint.reach;
        const Vec2 place = joint.point.position + step;
        const Vec2 radii = glm::max(joint.point.radius * scale, 0.5f);
        const Color color = joint.point.color;
        FlatVertex made =
            pen.vertex(place, pen.ink(color.withAlpha(color.a * joint.point.radius * scale.y / radii.y)));
        made.position.z += joint.point.depth;
        made.offset = Vec2(dot(place - centre, axis), dot(place - centre, leftOf(axis))) * scale;
        made.radii = radii;
        made.core = {span / 2 * scale.x, 0};
        made.sharpness = Pen::edgeSharpness;
        return made;
    };
    const float width = from.reach + to.reach;
    pen.quad({corner(from, -1, -1), corner(to, 1, -1), corner(to, 1, 1), corner(from, -1, 1)}, 0,
             span * scale.x * width * scale.y);
}

} // namespace

void paintStroke(Pen& pen, std::vector<StrokePoint> points, bool closed) {
    const auto coincide = [](const StrokePoint& a, const StrokePoint& b) { return a.position == b.position; };
    points.erase(std::unique(points.begin(), points.end(), coincide), points.end());
    if (closed && points.size() > 1 && coincide(points.front(), points.back()))
        points.pop_back();
    if (points.empty())
        return;

    const std::size_t count = points.size();
    const auto joint = [&](std::size_t i) {
        const Vec2 here = points[i].position;
        const Vec2 before = closed || i > 0 ? points[(i + count - 1) % count].position : here;
        const Vec2 after = closed || i + 1 < count ? points[(i + 1) % count].position : here;
        return jointAt(pen, points[i], here - before, after - here);
    };
    const std::size_t stretches = closed || count == 1 ? count : count - 1;
    Joint from = joint(0);
    for (std::size_t i = 1; i <= stretches; ++i) {
        const Joint to = joint(i % count);
        paintStretch(pen, from, to);
        from = to;
    }
}

} // namespace thistlecap::shapes
