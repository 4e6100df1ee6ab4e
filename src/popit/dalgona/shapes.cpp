/*
 * Makes the ten candy outlines and measures ways along them. An outline is a list of corners that
 * closes from the last back to the first; helpers set corners round a circle, mirror a right half
 * or soften the corners. shapeOf scales the chosen outline from hundredths to units and pairs it
 * with its number of dots. pathTo then places the dots by distance along the edges, so they need
 * not fall on corners.
 */
#include "popit/dalgona/shapes.h"

#include <array>

namespace thistlecap::dalgona {
namespace {

// Outlines are drawn clockwise, in hundredths.
using Points = std::vector<Vec2>;

/// Corners round the centre, from the top, at each of two distances in turn.
Points radial(int count, float even, float odd) {
    Points points;
    // The angle starts at 90 degrees and falls, which runs clockwise. The star's ten corners are
    // 36 degrees apart: 100 out at 90 degrees, 48 at 54, 100 at 18. With unequal distances the
    // count must be even, or two far corners would meet where the outline closes.
    for (int i = 0; i < count; ++i)
        points.push_back(direction(90 - 360.f * static_cast<float>(i) / static_cast<float>(count)) *
                         (i % 2 == 0 ? even : odd));
    return points;
}

/// The whole of an outline whose right half is given, from the top to the bottom of its axis.
Points mirrored(Points half) {
    // Goes back up the half without its first and last points, which lie on the axis and would
    // otherwise come twice. The half needs at least two points, as the unsigned size would wrap
    // below that.
    for (std::size_t i = half.size() - 2; i > 0; --i)
        half.emplace_back(-half[i].x, half[i].y);
    return half;
}

/// Cuts every corner twice over. One that is given twice stays sharp.
Points rounded(Points points) {
    for (int pass = 0; pass < 2; ++pass) {
        Points cut;
        // Replaces each edge by the points at a quarter and three quarters of it: {0, 90} to {55,
        // 84} gives {13.75, 88.5} and {41.25, 85.5}. Between two equal corners both points fall on
        // the corner itself, which is how it survives both passes.
        for (std::size_t i = 0; i < points.size(); ++i)
            for (const float share : {0.25f, 0.75f})
                cut.push_back(mix(points[i], points[(i + 1) % points.size()], share));
        points = std::move(cut);
    }
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

Points umbrella() {
    return rounded({{0, 90},    {55, 84},   {92, 42},   {96, 4},    {96, 4},    {68, 24},
                    {48, 4},    {48, 4},    {28, 22},   {11, 8},    {11, 8},    {11, -60},
                    {8, -96},   {-48, -96}, {-52, -52}, {-30, -52}, {-28, -74}, {-11, -74},
                    {-11, -50}, {-11, 8},   {-11, 8},   {-28, 22},  {-48, 4},   {-48, 4},
                    {-68, 24},  {-96, 4},   {-96, 4},   {-92, 42},  {-55, 84}});
}

Points home() {
    return mirrored({{0, 94}, {90, 14}, {62, 14}, {62, -70}, {20, -70}, {20, -18}, {0, -18}});
}

Points parasol() {
    // Mirrored before it is rounded: rounding the half alone would take the axis for an edge and
    // cut off both of its ends.
    return rounded(mirrored({{0, 88},
                             {56, 82},
                             {90, 44},
                             {94, 10},
                             {94, 10},
                             {72, 28},
                             {52, 10},
                             {52, 10},
                             {32, 28},
                             {12, 10},
                             {12, 10},
                             {12, -78},
                             {12, -96},
                             {0, -96}}));
}

Points bat() {
    return mirrored({{0, 32},
                     {10, 32},
                     {22, 56},
                     {28, 16},
                     {44, 18},
                     {62, 50},
                     {90, 26},
                     {100, -18},
                     {76, -8},
                     {62, -16},
                     {54, -36},
                     {34, -26},
                     {16, -36},
                     {0, -64}});
}

Points heart() {
    return rounded(mirrored({{0, 42}, {0, 42}, {22, 80}, {72, 80}, {98, 30}, {70, -30}, {0, -92}, {0, -92}}));
}

Points bear() {
    return rounded(mirrored({{0, 64},
                             {28, 58},
                             {28, 58},
                             {42, 84},
                             {76, 80},
                             {88, 48},
                             {66, 28},
                             {66, 28},
                             {84, -10},
                             {74, -56},
                             {36, -82},
                             {0, -84}}));
}

Points duck() {
    return rounded({{30, 86},
                    {62, 76},
                    {68, 50},
                    {68, 50},
                    {98, 38},
                    {62, 22},
                    {62, 22},
                    {52, 8},
                    {82, -20},
                    {70, -66},
                    {0, -78},
                    {-70, -62},
                    {-94, 24},
                    {-94, 24},
                    {-50, -2},
                    {-10, 0},
                    {10, 14},
                    {-8, 40},
                    {0, 76}});
}

} // namespace

std::vector<Vec2> Shape::pathTo(int dot) const {
    const auto after = [this](std::size_t i) { return corners[(i + 1) % corners.size()]; };
    float left = 0;
    for (std::size_t i = 0; i < corners.size(); ++i)
        left += distance(corners[i], after(i));
    left *= static_cast<float>(dot) / static_cast<float>(dots);

    std::vector<Vec2> path{corners.front()};
    // For dot 10 of the triangle's 24, the outline of about 5.20 leaves 2.17 to go: the first edge
    // takes 1.73, and the path ends 0.43 along the second. Dot 0 skips the loop, and the path is
    // the first corner alone. The bound on i keeps a rounding remainder from starting a second
    // lap.
    for (std::size_t i = 0; i < corners.size() && left > 0; ++i) {
        path.push_back(moveTowards(corners[i], after(i), left));
        left -= distance(corners[i], after(i));
    }
    return path;
}

Shape shapeOf(int number) {
    // Builds all ten and keeps one. A shape's number is its place in this list, so reordering the
    // list changes what a stored number means.
    Shape shape = std::array<Shape, shapeCount>{{{radial(48, 84, 84), 24},
                                                 {radial(10, 100, 48), 30},
                                                 {radial(3, 100, 100), 24},
                                                 {umbrella(), 34},
                                                 {home(), 28},
                                                 {parasol(), 30},
                                                 {bat(), 32},
                                                 {heart(), 26},
                                                 {bear(), 28},
                                                 {duck(), 30}}}[number];
    for (Vec2& corner : shape.corners)
        corner /= 100;
    return shape;
}

} // namespace thistlecap::dalgona
