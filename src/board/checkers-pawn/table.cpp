/*
 * Converts between fields and stage points, and paints the board from the same measures. Fields
 * count from the top left with Y downwards, points from the centre with y upwards, so both
 * conversions flip y. They must stay inverse to each other, or a drop would not match the field
 * painted under it.
 */
#include "board/checkers-pawn/table.h"

#include "ui/paint.h"
#include "ui/theme.h"

namespace thistlecap::pawn_checkers {

Vec2 Table::CalculatePosition(Field field) const {
    // Adding a half gives the field's centre: with eight fields of 120, (0, 0) becomes 60 - 480 =
    // -420 across and, flipped, 420 up.
    return ((Vec2(field.X, field.Y) + 0.5f) * fieldSize - width() / 2) * Vec2(1, -1);
}

Field Table::CalculateField(Vec2 point) const {
    const Vec2 fromTopLeft = (point * Vec2(1, -1) + width() / 2) / fieldSize;
    // Dropping the fraction picks the field: (-420, 420) gives 0.5 and 0.5, hence (0, 0). The
    // range is not checked here, as ExecuteMove() accepts only the target of a legal move.
    return {static_cast<int>(fromTopLeft.x), static_cast<int>(fromTopLeft.y)};
}

void Table::paint(Painter& painter) const {
    constexpr float depth = 12;
    const float armWidth = fieldSize * static_cast<float>(layout.size - 2 * layout.corner);
    std::vector<Rect> arms{{.size = {armWidth, width()}}};
    if (layout.corner > 0)
        arms.push_back({.size = {width(), armWidth}});

    const float radius = 1.3f * rimWidth;
    for (const Rect& arm : arms)
        ui::paintSlab(painter, arm.grown(rimWidth), radius, ui::cream, depth);
    if (arms.size() > 1) // The second arm's side lies across the first.
        painter.box(arms.front().grown(rimWidth), radius, ui::cream.top);
    // Painted after all the slabs, so that neither arm's rim shows across the other.
    for (const Rect& arm : arms)
        painter.box(arm, 8, light);
    for (int y = 0; y < layout.size; ++y)
        for (int x = 0; x < layout.size; ++x)
            if (layout.isPlayable({x, y}))
                painter.box({CalculatePosition({x, y}), Vec2(fieldSize)}, 0.09f * fieldSize, dark);

    for (PlayerPosition side : layout.turnOrder) {
        // Lies in the middle of the bottom rim before it is turned to its side: for a width of 960
        // and a rim of 28 that is 494 down, between 480 and 508.
        const Rect strip{{0, -(width() + rimWidth) / 2}, {armWidth - fieldSize, rimWidth / 2}};
        painter.push({0, 0}, facing(side));
        painter.box(strip, rimWidth / 4, ui::playerTint(playerOf(side)).top);
        painter.pop();
    }
}

} // namespace thistlecap::pawn_checkers
