/*
 * Draws the air hockey table from the measures in the rules: a flat painting for the surface, and
 * meshes for rails, goal hoods, mallets and puck. Half of the table is described once and then
 * turned by 180 degrees, both in the painting and in the rails, so the two ends can't drift apart.
 * The painting is built up in layers, where later shapes cover earlier ones. Each mesh is put
 * together from simple coloured solids and returned by value.
 */
#include "tabletop/air-hockey/art.h"

#include "tabletop/air-hockey/rules.h"
#include "ui/theme.h"

namespace thistlecap::air_hockey {
namespace {

constexpr Color ice = rgb(0xCDEFF7);
constexpr float rimWidth = 0.06f;
constexpr float rimTop = 0.045f;
constexpr float tableDepth = 0.2f;
constexpr float lineWidth = 0.014f;
// The crease reaches 0.04 past each goal post.
constexpr float creaseRadius = goalHalfWidth + 0.04f;

/// The line `offset` outside the rink's edge, along the side of positive x from goal to goal.
std::vector<Vec2> railLine(float offset) {
    constexpr int steps = 6;
    std::vector<Vec2> line{{goalHalfWidth, -rinkHalf.y - offset}};
    for (const float end : {-1.f, 1.f}) {
        // Centre of the corner's arc; `end` is -1 at the negative end and 1 at the other.
        const Vec2 centre = (rinkHalf - cornerRadius) * Vec2(1, end);
        for (int step = 0; step <= steps; ++step) {
            // The first corner turns from -90 to 0 degrees and the second from 0 to 90. Both touch
            // angle 0 at the side, so joining the two arcs draws the straight stretch between
            // them.
            const float angle = 45 * (end - 1) + 90.f * static_cast<float>(step) / steps;
            line.push_back(centre + direction(angle) * (cornerRadius + offset));
        }
    }
    line.emplace_back(goalHalfWidth, rinkHalf.y + offset);
    return line;
}

void paintAirHoles(Painter& painter) {
    constexpr float pitch = 0.14f;
    // Seven columns from -0.42 to 0.42 and sixteen rows from -1.05 to 1.05. The rows sit at half
    // steps, so none falls on the centre line: the nearest are 0.07 away. Steps of 1 from these
    // starts are exact in a float, so the last column and row aren't lost to rounding.
    for (float x = -3; x <= 3; ++x)
        for (float z = -7.5f; z <= 7.5f; ++z)
            painter.circle(Vec2(x, z) * pitch, 0.006f, rgb(0x2273C4, 0.25f));
}

/// A coarse half circle: the crease's line covers its corners.
std::vector<Vec2> creaseOutline(Vec2 goal) {
    constexpr int steps = 12;
    std::vector<Vec2> outline;
    for (int step = 0; step <= steps; ++step)
        outline.push_back(goal + creaseRadius * direction(180.f * static_cast<float>(step) / steps));
    return outline;
}

void paintHalf(Painter& painter, int player) {
    const Color paint = mix(ice, ui::playerTint(player).top, 0.8f);
    const Color wash = mix(white, ui::playerTint(player).top, 0.3f);
    // All that follows is drawn for the goal at negative y; player 2's half is the same drawing
    // turned around the centre.
    painter.push({0, 0}, player == 1 ? 0 : 180);
    const Vec2 goal{0, -rinkHalf.y};
    painter.polygon(creaseOutline(goal), wash);
    painter.arc(goal, creaseRadius, lineWidth, 0, 180, paint);
    // The goal's floor lies outside the rink, from the goal line back by `goalDepth`.
    painter.box({goal - Vec2(0, goalDepth / 2), {2 * goalHalfWidth + 0.02f, goalDepth}}, 0, ui::ink);
    painter.box({{0, -0.42f}, {2 * rinkHalf.x, lineWidth}}, 0, paint);
    for (const float x : {-0.3f, 0.3f}) {
        painter.ring({x, -0.7f}, 0.11f, 0.7f * lineWidth, paint);
        painter.circle({x, -0.7f}, 0.028f, paint);
    }
    painter.pop();
}

} // namespace

void paintRink(Painter& painter) {
    const Color paint = mix(ice, ui::thistle.top, 0.85f);
    // The ice runs 0.03 past each edge, half of `rimWidth`, so its border is hidden under the
    // rails.
    painter.box({.size = 2.f * rinkHalf + rimWidth}, cornerRadius, ice);
    painter.boxOutline({.size = 2.f * rinkHalf}, cornerRadius, 0.05f, mix(ice, ui::blue.side, 0.22f));
    painter.box({.size = {2 * rinkHalf.x, 1.4f * lineWidth}}, 0, paint);
    painter.circle({0, 0}, 0.2f, mix(ice, white, 0.55f));
    painter.ring({0, 0}, 0.2f, lineWidth, paint);
    painter.push({0, 0}, 90);
    painter.picture("icons/star", {.size = Vec2(0.3f)}, mix(ice, ui::thistle.top, 0.4f));
    painter.pop();
    paintHalf(painter, 1);
    paintHalf(painter, 2);
    // The holes come last, so that they show on top of the lines and creases as well.
    paintAirHoles(painter);
}

Mesh rimMesh() {
    std::vector<Vec2> outline = railLine(rimWidth);
    const std::vector<Vec2> inner = railLine(0);
    // The outer line runs forwards and the inner one backwards, which closes them into one band;
    // without the reversal the outline would cross itself.
    outline.insert(outline.end(), inner.rbegin(), inner.rend());
    const Mesh rail =
        Mesh::extruded(outline, tableDepth, 0.014f).turned({90, 0, 0}).moved({0, rimTop - tableDepth / 2, 0});
    // The second rail is the first after half a turn, which fits because the rink is symmetric.
    return rail.turned({0, 180, 0}).append(rail);
}

Mesh hoodMesh(Tint tint) {
    constexpr float width = 2 * goalHalfWidth + 0.08f;
    constexpr float length = goalDepth - 0.01f;
    Mesh hood = Mesh::roundedBox({width, 0.03f, length}, 0.014f).moved({0, 0.05f, 0.04f - length / 2});
    hood = hood.colored(tint.top);
    // The wall ends at a height of 0.045 and the lid starts at 0.035, so they overlap and leave no
    // gap.
    hood.append(Mesh::roundedBox({width - 0.01f, tableDepth, 0.1f}, 0.014f)
                    .moved({0, rimTop - tableDepth / 2, -0.015f})
                    .colored(tint.side));
    const Mesh bulb = Mesh::lathe({{0.024f, 0}, {0.017f, 0.014f}, {0, 0.02f}}, 12);
    // The bulbs start 0.003 below the lid's top at 0.065, so they sit in it without a seam.
    for (const float x : {-0.15f, 0.f, 0.15f})
        hood.append(bulb.moved({x, 0.062f, -0.035f}).colored(ui::cream.top));
    return hood;
}

Mesh malletMesh(Tint tint) {
    // The profiles are in units of the mallet's radius, with 1 as the widest, and the last line
    // scales them all together. Neighbouring parts overlap a little, as at 0.7 and 0.71, to hide
    // the joints.
    Mesh mallet =
        Mesh::lathe({{1, 0}, {1, 0.3f}, {0.93f, 0.43f}, {0.8f, 0.45f}, {0.7f, 0.33f}}, 24).colored(tint.top);
    mallet.append(Mesh::lathe({{0.71f, 0.33f}, {0.55f, 0.24f}, {0.3f, 0.3f}}, 24).colored(tint.side));
    mallet.append(
        Mesh::lathe({{0.32f, 0.28f}, {0.3f, 0.6f}, {0.43f, 0.8f}, {0.43f, 0.98f}, {0.27f, 1.15f}, {0, 1.21f}},
                    14)
            .colored(mix(tint.top, white, 0.12f)));
    return mallet.scaled(Vec3(malletRadius));
}

Mesh puckMesh() {
    constexpr float height = 0.024f;
    Mesh puck = Mesh::cylinder(puckRadius, height, 0.007f).moved({0, height / 2, 0}).colored(ui::night);
    const Mesh inlay =
        Mesh::lathe({{0.7f, 0}, {0.6f, 0.04f}, {0.42f, 0.04f}, {0.36f, 0}}).scaled(Vec3(puckRadius));
    // The inlay starts exactly on the puck's top face and rises above it by 0.04 of the puck's
    // radius.
    return puck.append(inlay.moved({0, height, 0}).colored(ui::yellow.top));
}

} // namespace thistlecap::air_hockey
