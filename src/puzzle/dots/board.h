#pragma once

#include "engine/render/sprite.h"
#include "puzzle/dots/rules.h"
#include "ui/theme.h"

namespace thistlecap::dots {

/// The board's size in boxes, which the menu stores.
inline constexpr const char* widthKey = "width";
inline constexpr const char* heightKey = "height";
inline constexpr int usualSize = 8;

/// The paper with its dots, lines and boxes. Every touch on it means the nearest edge.
class CreateGameBoard : public Component {
public:
    CreateGameBoard();

    Signal<Edge> touched;
    Tint rim = ui::wood;

    const Board& rules() const { return rules_; }
    /// Draws a free edge, and returns the boxes that it closes.
    std::vector<Box> claim(Edge edge, Tint tint);
    /// Fills a closed box with a block.
    Sprite& fill(Box box, Tint tint);
    /// The middle of an edge, in its object's space.
    Vec2 placeOf(Edge edge) const;

private:
    void onPointerDown(const Pointer& pointer) override;
    Vec2 dotAt(Vec2 columnAndRow) const;

    Board rules_;
    float pitch_;
    Object& marks_;
};

} // namespace thistlecap::dots
