/*
 * Holds the looks of the hexagon game: the colors and names of the sides, the layout of the cells,
 * the tray, the move markers and the capture bolt. placeOf() is the shared link between a cell and
 * its position, for the tray as well as for the pieces laid on it. The bolt keeps its own age,
 * draws itself from that and removes its object when its time is up.
 */
#include "puzzle/hexagon/art.h"

#include "engine/scene/game_time.h"
#include "ui/theme.h"

namespace thistlecap::hexagon {
namespace {

constexpr float rowPitch = 107;
constexpr float columnPitch = 94;
constexpr int boltShapes = 4;

} // namespace

Tint tintOf(Side side) {
    return side == Side::Violet ? ui::thistle : Tint{rgb(0x45405C), rgb(0x1B172B)};
}

Picture pieceOf(Side side) {
    return {"hexagon/piece", tintOf(side)};
}

const char* nameOf(Side side, bool againstComputer) {
    const bool violet = side == Side::Violet;
    return againstComputer ? (violet ? "You" : "CPU") : (violet ? "Player 1" : "Player 2");
}

float facingOf(Side side, bool againstComputer) {
    return side == Side::Violet || againstComputer ? 0 : 180;
}

// The middle of the board lies at the origin. With 3 cells to a side, depth 0 gives a height of 2
// * 107 = 214 and depth 4 gives 0.
Vec2 placeOf(const Cell& cell, int size) {
    return Vec2(cell.column, size - 1 - static_cast<float>(cell.depth()) / 2) * Vec2(columnPitch, rowPitch);
}

void paintTray(Painter& painter, const Board& board, int size) {
    constexpr float rim = 156;
    // The darker side is painted first and 14 lower, so that it shows as an edge below the top.
    // Only the top needs its inside filled, as it covers the rest.
    for (const auto& [drop, color] : {std::pair{14.f, ui::wood.side}, {0.f, ui::wood.top}}) {
        const int last = size - 1;
        std::vector<Vec2> corners;
        // The corners go round the outline in order, since each is joined to the next and the last
        // to the first.
        for (const Cell corner :
             {Cell{0, 0}, {last, 0}, {last, last}, {0, 2 * last}, {-last, last}, {-last, 0}})
            corners.push_back(placeOf(corner, size) - Vec2(0, drop));
        for (std::size_t i = 0; i < corners.size(); ++i)
            painter.line(corners[i], corners[(i + 1) % corners.size()], rim, color);
        if (drop == 0)
            painter.polygon(corners, color);
    }
    const Picture hollow = "hexagon/cell";
    for (const Cell& cell : board.cells)
        painter.picture(hollow, {placeOf(cell, size), Vec2(cellWidth - 4)});
}

void paintMarker(Painter& painter, bool jump) {
    if (jump)
        return painter.ring({0, 0}, 22, 11, ui::yellow.side);
    painter.circle({0, 0}, 32, ui::green.top);
    painter.picture("icons/plus", {.size = Vec2(48)});
}

int LinerendereEfekt::frame() const {
    constexpr float fps = 30;
    return static_cast<int>(age_ * fps);
}

void LinerendereEfekt::onFrame() {
    age_ += gameTime().delta;
    // Eight frames at 30 a second last about 0.27 seconds. The whole object goes, so a bolt needs
    // one to itself.
    if (frame() >= 2 * boltShapes)
        object().destroy();
}

void LinerendereEfekt::draw(Painter& painter) const {
    constexpr int bends = 5;
    Random shape(frame() % boltShapes);
    std::vector<Vec2> points{Vec2(0)};
    for (int bend = 1; bend < bends; ++bend) {
        // The bends swing to alternate sides, and the sides swap with each frame. As boltShapes is
        // even, frames 1 and 5 share both seed and sides, so the second round repeats the first.
        const float swing = shape.between(6.f, 20.f) * ((bend + frame()) % 2 == 0 ? 1.f : -1.f);
        points.push_back(end_ * (static_cast<float>(bend) / bends) + rotated(unit(end_), 90) * swing);
    }
    points.push_back(end_);
    painter.polyline(points, 16, glow_);
    painter.polyline(points, 6, white);
}

} // namespace thistlecap::hexagon
