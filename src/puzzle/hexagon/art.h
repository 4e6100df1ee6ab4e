#pragma once

#include "engine/render/drawable.h"
#include "puzzle/hexagon/rules.h"

namespace thistlecap::hexagon {

Tint tintOf(Side side);
Picture pieceOf(Side side);
/// What a side is called, on its badge and in the result.
const char* nameOf(Side side, bool againstComputer);
/// The angle that turns a text to a side's player. A second player sits at the top.
float facingOf(Side side, bool againstComputer);

/// The width of a cell from corner to corner, at the board's own scale.
inline constexpr float cellWidth = 126;
/// Where a cell lies on a board that is `size` cells to a side.
Vec2 placeOf(const Cell& cell, int size);
/// Paints a board's wooden tray and empty cells.
void paintTray(Painter& painter, const Board& board, int size);
/// Paints the mark of a cell that a piece can be copied to, or can jump to.
void paintMarker(Painter& painter, bool jump);

/// A lightning bolt from its object to a place, which flickers twice through four shapes and is gone.
class LinerendereEfekt : public Drawable {
public:
    LinerendereEfekt(Vec2 end, Color glow) : end_(end), glow_(glow) {}

    void draw(Painter& painter) const override;

private:
    void onFrame() override;
    int frame() const;

    Vec2 end_;
    Color glow_;
    float age_ = 0;
};

} // namespace thistlecap::hexagon
