#pragma once

#include "board/checkers-pawn/board.h"
#include "engine/render/painter.h"

namespace thistlecap::pawn_checkers {

/// The number, and so the colour, of a side's player.
constexpr int playerOf(PlayerPosition side) {
    return std::array{1, 2, 4, 3}[static_cast<int>(side)];
}

/// The angle that turns a thing to face a side.
constexpr float facing(PlayerPosition side) {
    return std::array{0.f, 180.f, -90.f, 90.f}[static_cast<int>(side)];
}

/// A board as it lies on the stage, about its centre.
struct Table {
    Layout layout;
    float fieldSize;
    float rimWidth;
    Color light;
    Color dark;
    Vec2 cardPlace; ///< Of Bottom's card; the others' lie the same way from their seats.

    float width() const { return fieldSize * static_cast<float>(layout.size); }
    /// The centre of a field.
    Vec2 CalculatePosition(Field field) const;
    /// The field at a point. Up to a field's width beyond the left or top edge counts as that edge.
    Field CalculateField(Vec2 point) const;
    /// Paints the board, with each side's colour along its home edge.
    void paint(Painter& painter) const;
};

} // namespace thistlecap::pawn_checkers
