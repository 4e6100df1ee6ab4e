/*
 * Paints a colour's panel with its die well, a line of text and a row of marks for its pieces, all
 * in the tray's own coordinates. The turn given in the constructor carries over to what is drawn
 * and to the die's position.
 */
#include "board/ludo/tray.h"

#include "board/ludo/board.h"
#include "ui/paint.h"

namespace thistlecap::ludo {
namespace {

constexpr Vec2 place{746, 300};
constexpr Vec2 size{350, 410};
constexpr Vec2 diePlace{0, -4};

} // namespace

Tray::Tray(Colour colour) : colour(colour), facing(cornerOf(colour).y > 0 ? 180.f : 0.f) {
    object().at(cornerOf(colour) * place).turned(facing);
}

Vec3 Tray::diceRollPos() const {
    // The tray may be turned, so the centre of the well has to go through toWorld.
    return object().toWorld(Vec3(diePlace, 0));
}

void Tray::draw(Painter& painter) const {
    const Tint tint = tintOf(colour);
    if (framed)
        painter.box(Rect{{0, -5}, size + Vec2(0, 10)}.grown(11), 58, tint.top);
    ui::paintSlab(painter, {.size = size}, 48, framed ? Tint{ui::night, ui::ink} : ui::plum, 10);
    ui::paintWell(painter, {diePlace, Vec2(196)}, 98, ui::dusk);
    painter.text(framed ? prompt : nameOf(colour), {0, 158},
                 {.size = 48, .color = tint.light(), .width = 310});
    for (int number = 0; number < piecesPerColour; ++number) {
        // The marks lie 64 apart: number 0 at x = -96, number 3 at 96. The first `inHouse` of them
        // are filled.
        const Vec2 slot{-96 + 64 * number, -162};
        if (number < inHouse)
            ui::paintPuck(painter, slot, 24, tint);
        else
            painter.ring(slot, 18, 6, tint.top.withAlpha(0.55f));
    }
}

} // namespace thistlecap::ludo
