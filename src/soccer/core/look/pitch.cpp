/*
 * Paints a pitch in layers: the look's row in the table gives the colours and the mowing pattern,
 * then turf, pattern, chalk and shade go on in that order. Sizes are fractions of the area's
 * height, which is the pitch's width from touchline to touchline, so one set of numbers serves an
 * area of any scale.
 */
#include "soccer/core/look/pitch.h"

#include "ui/paint.h"

#include <array>

namespace thistlecap::soccer {
namespace {

enum class Mowing { Stripes, Checks, Rings, Lanes };

struct PitchLook {
    std::string_view name;
    Color turf;
    Color mown;
    Color chalk;
    Mowing mowing;
};

// The place of a row is the pitch id, so moving rows changes what a stored id shows.
constexpr std::array<PitchLook, pitchCount> looks{{
    {"Meadow", rgb(0x36B368), rgb(0x40BF73), rgb(0xDDF7E4), Mowing::Stripes},
    {"Cup Final", rgb(0x1F9460), rgb(0x29A26B), rgb(0xD5F2DF), Mowing::Checks},
    {"Beach", rgb(0xE0B064), rgb(0xE8BC75), rgb(0xFFF6E5), Mowing::Rings},
    {"Frost", rgb(0x8FCDE0), rgb(0x9ED7E8), rgb(0xFFFFFF), Mowing::Stripes},
    {"Gym", rgb(0xB97A48), rgb(0xC48754), rgb(0xFFEFD2), Mowing::Lanes},
    {"Floodlight", rgb(0x4B3F9E), rgb(0x5548AC), rgb(0xD9CBFF), Mowing::Checks},
}};

const PitchLook& lookOf(int pitch) {
    return looks[pitch >= 0 && pitch < pitchCount ? pitch : 0];
}

/// Mows every other cell of a grid. The counts are odd, which leaves the round corners alone.
void mowGrid(Painter& painter, Rect area, int columns, int rows, Color color) {
    // With 13 columns over a length of 130 a cell is 10 long, and column 1, the first one mown, is
    // centred at 15. The half added below moves from a cell's corner to its centre.
    const Vec2 cell = area.size / Vec2(columns, rows);
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row)
            if ((column + row) % 2 == 1)
                painter.box({area.min() + cell * (Vec2(column, row) + 0.5f), cell}, 0, color);
}

void mowRings(Painter& painter, Rect area, Color color) {
    // Half the height is seven bands. An outline drawn 1.5 bands in has 5.5 bands of half height
    // left, and that is also its corner radius, so its ends are full half circles.
    const float band = area.size.y / 14;
    for (const float bands : {1.5f, 3.5f, 5.5f})
        painter.boxOutline(area.grown(-band * bands), band * (7 - bands), band, color);
}

void mow(Painter& painter, const PitchLook& look, Rect area) {
    switch (look.mowing) {
    case Mowing::Stripes:
        return mowGrid(painter, area, 13, 1, look.mown);
    case Mowing::Checks:
        return mowGrid(painter, area, 11, 7, look.mown);
    case Mowing::Lanes:
        return mowGrid(painter, area, 1, 11, look.mown);
    case Mowing::Rings:
        return mowRings(painter, area, look.mown);
    }
}

void chalkLines(Painter& painter, Rect area, Color chalk) {
    const float width = area.size.y;
    const float stroke = width * 0.0075f;
    const float margin = width * 0.024f;
    // Half the size of the chalked field, measured from the centre, which `push` makes the origin.
    const Vec2 half = area.size / 2.f - margin;

    painter.push(area.centre);
    painter.boxOutline({{0, 0}, half * 2.f}, cornerRadiusOf(area) - margin, stroke, chalk);
    painter.line({0, -half.y}, {0, half.y}, stroke, chalk);
    painter.ring({0, 0}, width * 0.16f, stroke, chalk);
    painter.circle({0, 0}, stroke * 1.8f, chalk);

    // One penalty area, and the same turned round.
    const Vec2 box{width * 0.25f, width * 0.29f};
    // The arc of radius 0.12 runs from 120 to 240 degrees, so its ends lie 0.12 * 0.5 = 0.06 in
    // front of the spot. That is 0.19 + 0.06 = 0.25 from the goal line, just where the box ends;
    // change one of these numbers and the others must follow.
    const Vec2 spot{half.x - width * 0.19f, 0};
    const std::array<Vec2, 4> edge{
        {{half.x, box.y}, {half.x - box.x, box.y}, {half.x - box.x, -box.y}, {half.x, -box.y}}};
    for (const float angle : {0.f, 180.f}) {
        painter.push({0, 0}, angle);
        painter.polyline(edge, stroke, chalk);
        painter.arc(spot, width * 0.12f, stroke, 120, 240, chalk);
        painter.circle(spot, stroke * 1.3f, chalk);
        painter.pop();
    }
    painter.pop();
}

} // namespace

std::string_view pitchName(int pitch) {
    return lookOf(pitch).name;
}

void paintPitch(Painter& painter, int pitch, Rect area) {
    const PitchLook& look = lookOf(pitch);
    painter.box(area, cornerRadiusOf(area), look.turf);
    mow(painter, look, area);
    chalkLines(painter, area, look.chalk);

    // The shade that the rim casts on the turf.
    const float shade = area.size.y * 0.01f;
    // The path lies half a stroke inside the area, so that the stroke's outer edge meets the
    // area's edge. The radius shrinks by as much to keep the corners concentric.
    painter.boxOutline(area.grown(-shade / 2), cornerRadiusOf(area) - shade / 2, shade,
                       ui::ink.withAlpha(0.16f));
}

void paintRim(Painter& painter, Rect area) {
    // On a pitch 100 wide the rim is 3 thick, and its outer corners have a radius of 7.5 + 3 =
    // 10.5, so it is equally thick round the bends.
    const float thickness = rimThicknessOf(area);
    ui::paintSlab(painter, area.grown(thickness), cornerRadiusOf(area) + thickness, ui::cream, thickness / 2);
}

} // namespace thistlecap::soccer
