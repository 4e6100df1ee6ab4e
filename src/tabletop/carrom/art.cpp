/*
 * Paints the board and the striker's marks from the shared measures, and picks the pictures of the
 * discs. Later strokes cover earlier ones, so paintBoard goes from the table to the rosette to the
 * quarters. One quarter is designed once, on the positive x side, and painted four times under a
 * turn of 90 degrees.
 */
#include "tabletop/carrom/art.h"

#include "tabletop/carrom/layout.h"
#include "ui/paint.h"

namespace thistlecap::carrom {
namespace {

struct BoardLook {
    Color surface;
    Color lines;
    Color accent;
    Tint frame;
};

constexpr std::array<BoardLook, boardLooks> looks{
    {{rgb(0xEDBE7E), rgb(0x8A5226), rgb(0xD9534A), {rgb(0xA8622F), rgb(0x73401C)}},
     {rgb(0x7CCDB5), rgb(0x1F6F66), rgb(0xFFCB3D), ui::wood},
     {rgb(0xEBB0A4), rgb(0x8F4560), rgb(0x9A66E8), {rgb(0xA2506E), rgb(0x6F3250)}}}};

constexpr float stroke = 0.04f;
constexpr float frameWidth = 0.44f;

/// One baseline, and the corner that follows it.
void paintQuarter(Painter& painter, const BoardLook& look, Color baseline) {
    constexpr float halfWidth = 0.25f;
    // The lane goes 0.25 past the striker's reach at both ends, 2 * (2.45 + 0.25) = 5.4 in all, so
    // its rounded ends share their centres with the rings below.
    const Rect lane{{baselineOffset, 0}, {2 * halfWidth, 2 * (baselineReach + halfWidth)}};
    painter.box(lane, halfWidth, baseline);
    painter.boxOutline(lane, halfWidth, stroke, look.lines);
    for (const float end : {-baselineReach, baselineReach}) {
        painter.ring({baselineOffset, end}, halfWidth, stroke, look.lines);
        painter.circle({baselineOffset, end}, 0.6f * halfWidth, look.accent);
    }

    painter.line(Vec2(1.65f), Vec2(3.3f), stroke, look.lines);
    // The sweep of 280 degrees leaves 5 to 85 open. The gap is centred on 45 degrees, the diagonal
    // on which the line runs out to the pocket.
    painter.arc(Vec2(1.95f), 0.42f, stroke, 85, 365, look.lines);
    painter.circle(Vec2(1.95f), 0.08f, look.accent);

    const Vec2 pocket(pocketOffset);
    painter.circle(pocket, pocketRadius + 0.03f, look.lines);
    // Painted over a disc of 0.45, this one of 0.40 leaves a rim 0.05 wide.
    painter.circle(pocket, pocketRadius - 0.02f, ui::ink);
    painter.circle(Vec2(boardHalf + 0.17f), 0.09f, ui::yellow.top);
}

void paintRosette(Painter& painter, const BoardLook& look) {
    painter.circle({0, 0}, 1.5f, mix(look.surface, white, 0.2f));
    painter.ring({0, 0}, 1.5f, stroke, look.lines);
    painter.ring({0, 0}, 1.38f, stroke / 2, look.lines);
    for (int petal = 0; petal < 8; ++petal) {
        painter.push({0, 0}, 45.f * static_cast<float>(petal));
        painter.ellipse({0.82f, 0}, {0.46f, 0.17f},
                        mix(look.surface, petal % 2 ? look.lines : look.accent, 0.4f));
        painter.pop();
    }
    painter.circle({0, 0}, 0.2f, mix(look.surface, look.accent, 0.7f));
}

} // namespace

Picture pictureOf(Kind kind, bool colorful) {
    if (kind == Kind::Queen)
        return "carrom/queen";
    if (kind == Kind::White)
        return {"carrom/white", colorful ? ui::red : Tint{ui::cream.side, ui::cream.side}};
    return {"carrom/black", colorful ? ui::blue : ui::plum};
}

Picture strikerPicture(int player, int look) {
    return {look == 0 ? "carrom/striker-star" : "carrom/striker-flower", ui::playerTint(player)};
}

void paintBoard(Painter& painter, int index) {
    const BoardLook& look = looks[index];
    ui::paintTable(painter, {.size = Vec2(2 * boardHalf)}, frameWidth, look.surface, look.frame);
    paintRosette(painter, look);
    // The first entry is painted unturned at positive x, which is player 2's side, and the third,
    // after a half turn, at player 1's. The order must therefore match sideOf. The two side
    // quarters just get a lighter surface.
    const std::array baselines{ui::blue.top, look.surface, ui::red.top, look.surface};
    for (int quarter = 0; quarter < 4; ++quarter) {
        painter.push({0, 0}, 90.f * static_cast<float>(quarter));
        paintQuarter(painter, look, mix(baselines[quarter], white, quarter % 2 ? 0.2f : 0.5f));
        painter.pop();
    }
}

void paintCrosshair(Painter& painter) {
    for (const float angle : {0.f, 90.f, 180.f, 270.f}) {
        // Each arc spans 54 degrees, which leaves gaps of 36 centred on the axes. The white stroke
        // of 0.06 on the dark one of 0.11 leaves an edge of 0.025 on either side.
        painter.arc({0, 0}, 1.5f * strikerRadius, 0.11f, angle + 18, angle + 72, ui::ink.withAlpha(0.5f));
        painter.arc({0, 0}, 1.5f * strikerRadius, 0.06f, angle + 18, angle + 72, white);
    }
}

} // namespace thistlecap::carrom
