// The look of the game. A cell is one unit of the world wide.
#pragma once

#include "board/connect-four/rules.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "ui/theme.h"

namespace thistlecap::connect_four {

/// The y at which a piece waits to be dropped.
inline constexpr float waitingHeight = 1.2f;

inline Vec2 placeOf(Cell cell) {
    return {cell.column, -cell.row};
}

constexpr Tint tintOf(Piece side) {
    return side == Piece::Blue ? ui::blue : ui::red;
}

/// The rack, with the pieces that are in it or over it.
class Grid : public Component {
public:
    Grid();

    /// Makes a piece that waits over the rack.
    Object& addPiece(Piece side, float x);

    /// Marks the cell on which a side's piece would land, or none.
    void showLanding(std::optional<Cell> cell, Piece side);

    /// Sets the winner's pieces dancing, and rings those of their line.
    void celebrate(Piece winner, const std::vector<Cell>& line);

private:
    Drawable& marker_;
    std::vector<std::pair<Piece, Ref<Object>>> pieces_;
};

/// A side's name and mascot beside the rack. It wakes up while it is that side's turn.
class SideCard : public Drawable {
public:
    SideCard(Piece side, std::string name, std::string prompt);

    bool toMove = false;

    void draw(Painter& painter) const override;

private:
    Tint tint_;
    Picture mascot_;
    std::string name_;
    std::string prompt_;
};

} // namespace thistlecap::connect_four
