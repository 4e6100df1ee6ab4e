/*
 * Gives the outline of the floe and the starting places of the pieces for one to four players.
 * With two or more, one side's places are written out and the others are turned or mirrored
 * copies, so a change to one side reaches them all.
 */
#include "soccer/modes/knockout/layouts.h"

#include <array>

namespace thistlecap::soccer {
namespace {

using Places = std::vector<Vec2>;

Places mirrored(Places places, Vec2 axes) {
    for (Vec2& place : places)
        place *= axes;
    return places;
}

Places turned(Places places, float angle) {
    for (Vec2& place : places)
        place = rotated(place, angle);
    return places;
}

Places oblong() {
    return {{-12.f, -7.4f}, {12.f, -7.4f}, {13.6f, -5.6f}, {13.6f, 5.6f},
            {12.f, 7.4f},   {-12.f, 7.4f}, {-13.6f, 5.6f}, {-13.6f, -5.6f}};
}

/// The targets stand in knots near the edge, so that one flick can take several.
KnockoutLayout solo() {
    const Places three{{-7.4f, 0}, {-9.5f, 1.25f}, {-9.5f, -1.25f}};
    // These four and the two knots of three make ten, the number in piecesToKnockOut; with fewer
    // targets a lone player could not win.
    Places targets{{-1.2f, 5.5f}, {1.2f, 5.5f}, {-1.2f, -5.5f}, {1.2f, -5.5f}};
    for (const Places& knot : {three, turned(three, 180)})
        targets.insert(targets.end(), knot.begin(), knot.end());
    return {oblong(), {{{0, 0}}, targets}};
}

KnockoutLayout forTwo() {
    const Places side{{-11.4f, -4.8f}, {-11.4f, -1.6f}, {-11.4f, 1.6f}, {-11.4f, 4.8f}, {-8, -3.2f},
                      {-8, 0},         {-8, 3.2f},      {-4.4f, -4.8f}, {-4.4f, 4.8f},  {-4, 0}};
    return {oblong(), {side, turned(side, 180)}};
}

/// Only a floe with three sides alike is fair to three.
KnockoutLayout forThree() {
    Places corners;
    // Steps of 60 degrees make a regular hexagon and keep the corners anticlockwise, which
    // addEdgeZones relies on to find the outside.
    for (int corner = 0; corner < 6; ++corner)
        corners.push_back(direction(60.f * static_cast<float>(corner)) * 9.6f);
    const Places wedge{{2.4f, 0}, {4.6f, 1.3f}, {4.6f, -1.3f}, {7.2f, 0}, {4.7f, 3.9f}, {4.7f, -3.9f}};
    return {corners, {turned(wedge, 240), wedge, turned(wedge, 120)}};
}

KnockoutLayout forFour() {
    // This is the lower left quarter; players 2, 3 and 4 get the upper right, upper left and lower
    // right.
    const Places quarter{{-11, -5}, {-7.6f, -5}, {-4.2f, -5}, {-11, -2}, {-7.6f, -2}, {-4.2f, -2}};
    return {oblong(),
            {quarter, mirrored(quarter, {-1, -1}), mirrored(quarter, {1, -1}), mirrored(quarter, {-1, 1})}};
}

} // namespace

KnockoutLayout knockoutLayout(int players) {
    // The number picks the builder by index, so it must be from 1 to 4.
    return std::array{solo, forTwo, forThree, forFour}[players - 1]();
}

} // namespace thistlecap::soccer
