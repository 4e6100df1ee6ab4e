#include "soccer/core/look/ball_face.h"

#include "ui/theme.h"

namespace thistlecap::soccer {

void BallFace::roll(Vec2 way) {
    if (const Vec2 heading = unit(way); heading != Vec2(0))
        turn_ = normalize(aroundAxis({heading.y, -heading.x, 0}, degrees(length(way) / radius)) * turn_);
}

void BallFace::spin(Vec3 angles) {
    turn_ = normalize(turn_ * euler(angles));
}

void BallFace::draw(Painter& painter) const {
    painter.circle(Vec2(0.08f, -0.3f) * radius, radius, ui::shade);
    painter.circle({0, 0}, radius, rgb(0xD5D2E6));
    painter.circle(Vec2(-0.06f, 0.1f) * radius, 0.87f * radius, white);

    // The twelve patches lie at the corners of an icosahedron.
    constexpr float golden = 1.618034f;
    for (const float a : {-1.f, 1.f})
        for (const float b : {-golden, golden}) {
            paintPatch(painter, {0, a, b}, {0, -a, b});
            paintPatch(painter, {a, b, 0}, {-a, b, 0});
            paintPatch(painter, {b, 0, a}, {b, 0, -a});
        }
}

/// Paints the pentagon round `centre`, one of whose corners points at `neighbour`.
void BallFace::paintPatch(Painter& painter, Vec3 centre, Vec3 neighbour) const {
    constexpr float edgeOn = -0.12f; // Any further round, and it is a mere sliver.
    const Vec3 axis = turn_ * unit(centre);
    if (axis.z > edgeOn)
        return;

    const Vec3 first = turn_ * unit(mix(centre, neighbour, 0.34f));
    std::array<Vec2, 5> corners;
    for (float angle = 0; Vec2 & corner : corners) {
        const Vec3 point = aroundAxis(axis, angle) * first;
        corner = (point.z < 0 ? Vec2(point) : unit(Vec2(point))) * radius;
        angle += 72;
    }
    painter.polygon(corners, ui::ink);
}

} // namespace thistlecap::soccer
