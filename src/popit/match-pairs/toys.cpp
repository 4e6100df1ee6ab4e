/*
 * Models 24 small toys out of a few primitives and picks one by number. The helpers at the top
 * shape single-coloured parts by turning a profile, extruding an outline or placing a box or
 * sphere, and the toys join such parts into one mesh in which the colour stays with the vertices.
 * Where parts meet, the numbers let one sink into the other or stand slightly proud, so that
 * details show.
 */
#include "popit/match-pairs/toys.h"

#include <array>

// Up to 42 toys show at once, so each makes do with some hundred triangles.
namespace thistlecap::match_pairs {
namespace {

using Points = std::vector<Vec2>;

constexpr Color red = rgb(0xFF4A50), orange = rgb(0xFF9226), yellow = rgb(0xFFD633), lime = rgb(0xB4E33D);
constexpr Color green = rgb(0x2FC46A), cyan = rgb(0x5CF0F0), blue = rgb(0x4DB0FF), violet = rgb(0xB070FF);
constexpr Color pink = rgb(0xFF85C8), cream = rgb(0xFFFAF0), tan = rgb(0xEBB06A), brown = rgb(0x96592B);
constexpr Color dark = rgb(0x221B45), steel = rgb(0xB8C0D8);

Mesh joined(std::initializer_list<Mesh> parts) {
    Mesh whole;
    for (const Mesh& part : parts)
        whole.append(part);
    return whole;
}

// The profile holds pairs of radius and height. A point at radius 0 closes an end; the toys leave
// an end open where the next part covers or continues it.
Mesh spun(Color color, int segments, const Points& profile) {
    return Mesh::lathe(profile, segments).colored(color);
}

Mesh cut(Color color, float depth, const Points& outline) {
    return Mesh::extruded(outline, depth).colored(color);
}

Mesh block(Color color, Vec3 size, Vec2 place = {0, 0}) {
    return Mesh::box(size).moved({place, 0}).colored(color);
}

Mesh ball(Color color, float radius, Vec2 place, int segments = 10) {
    return Mesh::sphere(radius, segments).moved({place, 0}).colored(color);
}

/// A round spot on the front and on the back of a toy `depth` thick.
Mesh spots(Color color, float radius, Vec2 place, float depth) {
    // A shallow cone whose base lies half of `depth` from the middle. Callers pass slightly more
    // than the toy's thickness there, as 0.75 on the 0.74 die, or the spot would sink into the
    // surface.
    const Mesh spot = spun(color, 7, {{radius, depth / 2}, {0, depth / 2 + 0.02f}});
    return joined({spot.turned({90, 0, 0}), spot.turned({-90, 0, 0})}).moved({place, 0});
}

/// Points on a part of a circle about `centre`.
Points arc(float radius, float from, float to, int count, Vec2 centre = {0, 0}) {
    Points points;
    // Both ends are included: 3 points from -90 to -20 fall at -90, -55 and -20. A count of 1
    // would divide zero by zero.
    for (int i = 0; i < count; ++i)
        points.push_back(centre + radius * direction(mix(from, to, static_cast<float>(i) / (count - 1.f))));
    return points;
}

/// An outline that is puffed up to a peak on both sides, like a cushion.
Mesh puffed(Color color, float depth, const Points& outline) {
    Mesh half;
    // Each edge makes a triangle with the peak at (0, 0). An outline that runs counterclockwise
    // gives normals that point to the front; the other way round they would point inwards.
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const std::array corners{Vec3(0, 0, -depth / 2), Vec3(outline[(i + 1) % outline.size()], 0),
                                 Vec3(outline[i], 0)};
        const Vec3 normal = unit(cross(corners[1] - corners[0], corners[2] - corners[0]));
        // Corners are not shared between triangles, so each facet keeps its own normal and looks
        // flat.
        for (const Vec3 corner : corners) {
            half.indices.push_back(static_cast<std::uint32_t>(half.vertices.size()));
            half.vertices.push_back({.position = corner, .normal = normal, .color = color});
        }
    }
    // The back is the front turned about y, which swaps left and right, so an outline must be
    // symmetric in x for the rims to meet.
    return joined({half, half.turned({0, 180, 0})});
}

Mesh stalk(float y) {
    const Mesh leaf = puffed(green, 0.12f, {{0, -0.2f}, {0.12f, 0}, {0, 0.22f}, {-0.12f, 0}});
    return joined(
        {block(brown, {0.07f, 0.26f, 0.07f}, {0, y}), leaf.turned({0, 0, -60}).moved({0.2f, y + 0.08f, 0})});
}

Mesh apple() {
    const Points profile{{0, -0.38f},    {0.24f, -0.42f}, {0.44f, -0.16f},
                         {0.48f, 0.14f}, {0.32f, 0.38f},  {0, 0.33f}};
    return joined({spun(red, 12, profile), stalk(0.44f)});
}

Mesh pear() {
    const Points profile{{0, -0.56f},    {0.28f, -0.48f}, {0.4f, -0.24f},
                         {0.32f, 0.02f}, {0.17f, 0.36f},  {0, 0.46f}};
    return joined({spun(lime, 10, profile), stalk(0.52f)});
}

Mesh carrot() {
    const Mesh leaf = spun(green, 4, {{0, 0}, {0.1f, 0.26f}, {0, 0.42f}});
    const Mesh leaves = joined({leaf, leaf.turned({20, 0, 35}), leaf.turned({-20, 0, -35})});
    return joined({spun(orange, 8, {{0, -0.72f}, {0.17f, -0.3f}, {0.26f, 0.16f}, {0.18f, 0.33f}, {0, 0.36f}}),
                   leaves.moved({0, 0.3f, 0})});
}

Mesh doughnut() {
    Mesh ring = spun(tan, 12,
                     {{0.18f, 0},
                      {0.26f, -0.14f},
                      {0.44f, -0.15f},
                      {0.55f, 0},
                      {0.44f, 0.15f},
                      {0.26f, 0.14f},
                      {0.18f, 0}});
    // Icing goes on by height, so before the ring is turned to face the viewer: points at 0.14 and
    // 0.15 on either side become pink, and those at 0 stay tan.
    for (Mesh::Vertex& vertex : ring.vertices)
        if (std::abs(vertex.position.y) > 0.1f)
            vertex.color = pink;
    return ring.turned({90, 0, 0});
}

Mesh star() {
    Points outline;
    for (int i = 0; i < 10; ++i)
        outline.push_back(direction(90 + 36.f * static_cast<float>(i)) * (i % 2 ? 0.32f : 0.66f));
    return puffed(yellow, 0.45f, outline);
}

Mesh heart() {
    Points outline = arc(0.29f, -40, 150, 6, {0.27f, 0.17f});
    // Mirror of the right lobe: an angle a becomes 180 - a, so -40 to 150 turns into 30 to 220,
    // listed in rising order to keep the outline counterclockwise.
    const Points leftLobe = arc(0.29f, 30, 220, 6, {-0.27f, 0.17f});
    outline.insert(outline.end(), leftLobe.begin(), leftLobe.end());
    outline.emplace_back(0, -0.52f);
    return puffed(rgb(0xFF4FA0), 0.5f, outline);
}

Mesh die() {
    const auto pips = [](float x, float y) { return spots(dark, 0.09f, {x, y}, 0.75f); };
    const Mesh two = joined({pips(-0.19f, -0.19f), pips(0.19f, 0.19f)});
    // Front and back show three pips, the pair plus the middle one. A quarter turn about y puts
    // the pair on the sides, and one about x sends the red spot to the top and bottom.
    return joined({block(cream, Vec3(0.74f)), two, pips(0, 0), two.turned({0, 90, 0}),
                   spots(red, 0.15f, {0, 0}, 0.75f).turned({90, 0, 0})});
}

Mesh toadstool() {
    return joined({spun(cream, 8, {{0, -0.52f}, {0.23f, -0.48f}, {0.17f, 0}}),
                   spun(violet, 12, {{0, 0}, {0.54f, -0.04f}, {0.46f, 0.24f}, {0.26f, 0.44f}, {0, 0.5f}})});
}

Mesh iceCream() {
    // The cone is open at 0.12, where its radius is 0.3; the ball reaches about 0.33 from the axis
    // there and covers the rim.
    return joined({spun(tan, 8, {{0, -0.68f}, {0.3f, 0.12f}}), ball(rgb(0x9CF5C8), 0.36f, {0, 0.26f}),
                   ball(red, 0.11f, {0, 0.65f}, 6)});
}

Mesh rocket() {
    return joined({spun(cream, 8, {{0, -0.46f}, {0.18f, -0.46f}, {0.27f, -0.05f}, {0.22f, 0.3f}}),
                   spun(red, 8, {{0.22f, 0.3f}, {0, 0.68f}}), spots(blue, 0.12f, {0, 0.03f}, 0.54f),
                   cut(red, 0.1f,
                       {{0, 0.1f},
                        {-0.44f, -0.36f},
                        {-0.44f, -0.62f},
                        {0, -0.36f},
                        {0.44f, -0.62f},
                        {0.44f, -0.36f}})});
}

Mesh firTree() {
    const Points tiers{{0, -0.38f},   {0.5f, -0.38f}, {0.2f, -0.02f}, {0.38f, -0.02f},
                       {0.12f, 0.3f}, {0.25f, 0.3f},  {0, 0.66f}};
    return joined({spun(green, 7, tiers), block(brown, {0.2f, 0.26f, 0.2f}, {0, -0.5f})});
}

Mesh gem() {
    return spun(cyan, 6, {{0, -0.5f}, {0.55f, 0.14f}, {0.34f, 0.38f}, {0, 0.38f}});
}

Mesh present() {
    // The ribbons are 0.75 against a box of 0.72, so they stand out 0.015 on each side.
    return joined(
        {block(violet, Vec3(0.72f)), block(yellow, {0.16f, 0.75f, 0.75f}),
         block(yellow, {0.75f, 0.75f, 0.16f}),
         cut(yellow, 0.16f,
             {{0, 0.36f}, {0.3f, 0.42f}, {0.22f, 0.62f}, {0, 0.44f}, {-0.22f, 0.62f}, {-0.3f, 0.42f}})});
}

Mesh pencil() {
    return joined({spun(dark, 6, {{0, -0.72f}, {0.07f, -0.6f}}),
                   spun(tan, 6, {{0.07f, -0.6f}, {0.2f, -0.34f}}),
                   spun(blue, 6, {{0.2f, -0.34f}, {0.2f, 0.44f}}),
                   spun(pink, 6, {{0.2f, 0.44f}, {0.2f, 0.66f}, {0, 0.68f}})});
}

Mesh duck() {
    const Mesh beak = spun(orange, 5, {{0.13f, 0}, {0, 0.24f}}).turned({0, 0, -90});
    const Mesh tail = spun(yellow, 5, {{0.22f, 0}, {0, 0.4f}}).turned({0, 0, 50});
    // The eyes start 0.25 from the middle, which just clears the head, about 0.248 deep at that
    // spot.
    return joined({ball(yellow, 0.34f, {0, -0.2f}).scaled({1.3f, 1, 1}),
                   ball(yellow, 0.26f, {0.18f, 0.28f}, 8), beak.moved({0.38f, 0.25f, 0}),
                   tail.moved({-0.28f, -0.14f, 0}), spots(dark, 0.055f, {0.24f, 0.33f}, 0.5f)});
}

Mesh melon() {
    const auto slice = [](Color color, float radius, float depth) {
        // Half a disc from 180 to 360 degrees, closed by the straight edge on top. The smaller
        // flesh gets a slightly higher centre, 0.279 against 0.274, and is thicker, 0.3 against
        // 0.26, so it shows in front of the rind.
        return cut(color, depth, arc(radius, 180, 360, 8, {0, 0.3f - radius * 0.04f}));
    };
    return joined({slice(green, 0.66f, 0.26f), slice(rgb(0xFF5F70), 0.52f, 0.3f),
                   spots(dark, 0.05f, {-0.24f, 0.1f}, 0.31f), spots(dark, 0.05f, {0, 0}, 0.31f),
                   spots(dark, 0.05f, {0.24f, 0.1f}, 0.31f)});
}

Mesh house() {
    // Door and window are 0.58 deep against walls of 0.56, so one block each shows on front and
    // back.
    return joined({block(cream, {0.74f, 0.56f, 0.56f}, {0, -0.2f}),
                   cut(orange, 0.68f, {{-0.54f, 0.06f}, {0.54f, 0.06f}, {0, 0.54f}}),
                   block(brown, {0.2f, 0.36f, 0.58f}, {-0.15f, -0.29f}),
                   block(blue, {0.18f, 0.18f, 0.58f}, {0.17f, -0.16f})});
}

Mesh fish() {
    return joined({ball(blue, 0.36f, {0.12f, 0}).scaled({1.3f, 1, 0.6f}),
                   spots(dark, 0.06f, {0.38f, 0.08f}, 0.38f),
                   cut(orange, 0.12f, {{-0.2f, 0}, {-0.64f, 0.32f}, {-0.54f, 0}, {-0.64f, -0.32f}}),
                   cut(orange, 0.08f, {{0.34f, 0.26f}, {-0.04f, 0.52f}, {-0.08f, 0.22f}})});
}

Mesh beachBall() {
    // The bands share their end angles, so no gap opens. The middle one has 2 points at equal
    // radius, which makes its side straight.
    return joined({spun(blue, 12, arc(0.48f, -90, -20, 3)), spun(cream, 12, arc(0.48f, -20, 20, 2)),
                   spun(red, 12, arc(0.48f, 20, 90, 3))});
}

Mesh skittle() {
    return joined({spun(cream, 8, {{0, -0.66f}, {0.18f, -0.66f}, {0.29f, -0.26f}, {0.13f, 0.16f}}),
                   spun(red, 8, {{0.13f, 0.16f}, {0.12f, 0.3f}}),
                   spun(cream, 8, {{0.12f, 0.3f}, {0.18f, 0.48f}, {0.12f, 0.63f}, {0, 0.67f}})});
}

Mesh cherries() {
    constexpr Color cherry = rgb(0xE0245E);
    return joined({ball(cherry, 0.28f, {-0.29f, -0.26f}), ball(cherry, 0.28f, {0.29f, -0.26f}),
                   cut(lime, 0.08f,
                       {{-0.33f, 0}, {-0.23f, 0}, {0.04f, 0.42f}, {0.23f, 0}, {0.33f, 0}, {0.06f, 0.62f}})});
}

Mesh hammer() {
    // The grip is 0.05 wider and deeper than the handle, and so wraps its lower end.
    return joined({block(tan, {0.2f, 1.1f, 0.18f}, {0, -0.08f}),
                   block(steel, {0.76f, 0.36f, 0.34f}, {0, 0.38f}),
                   block(red, {0.25f, 0.42f, 0.23f}, {0, -0.44f})});
}

Mesh crown() {
    const Points outline{{-0.42f, -0.38f}, {0.42f, -0.38f}, {0.56f, 0.34f}, {0.24f, 0.06f},
                         {0, 0.46f},       {-0.24f, 0.06f}, {-0.56f, 0.34f}};
    return joined({cut(rgb(0xFFB01F), 0.28f, outline), spots(red, 0.14f, {0, -0.1f}, 0.29f)});
}

Mesh car() {
    const auto wheel = [](float x) {
        // One cylinder 0.56 long passes through the 0.48 body, so it serves as the wheel on both
        // sides.
        return Mesh::cylinder(0.17f, 0.56f, 0, 8).turned({90, 0, 0}).moved({x, -0.24f, 0}).colored(dark);
    };
    return joined({block(green, {1.14f, 0.32f, 0.48f}, {0, -0.06f}), wheel(-0.32f), wheel(0.32f),
                   cut(cyan, 0.42f, {{-0.42f, 0.1f}, {0.32f, 0.1f}, {0.14f, 0.38f}, {-0.32f, 0.38f}})});
}

} // namespace

Mesh toyMesh(int kind) {
    // The order matters, as a game takes a run of neighbours: with 12 pairs it gets 0 to 11 or 12
    // to 23, two sets with no toy in common. A list shorter than toyCount would still compile and
    // leave null pointers at its end.
    constexpr std::array<Mesh (*)(), toyCount> makers{
        apple, carrot,  doughnut, star,  die,  toadstool, rocket,    firTree, gem,      pencil, duck,  heart,
        pear,  present, melon,    house, fish, iceCream,  beachBall, skittle, cherries, hammer, crown, car};
    return makers.at(kind)();
}

} // namespace thistlecap::match_pairs
