/*
 * Lays out the board as one painted slab with a button for each cell, and animates marks and
 * scored lines on top. Most sizes follow from pitch_, the distance between cell centres. Taps
 * leave through the tapped signal as cell numbers, and the owner answers with showMark and
 * showLine; the rules play no part here.
 */
#include "puzzle/tictactoe/board_view.h"

#include "engine/animation/tween.h"
#include "ui/effects.h"
#include "ui/paint.h"
#include "ui/screen.h"

namespace thistlecap::tictactoe {
namespace {

constexpr Color hollow = rgb(0x3A2F78);

} // namespace

Tint tintOf(char mark) {
    return mark == 'X' ? Tint{rgb(0xC4C4CC), rgb(0x7C7C8C)} : Tint{rgb(0xFFA002), rgb(0xC46A00)};
}

Picture pictureOf(char mark) {
    return mark == 'X' ? "tictactoe/cross" : "tictactoe/nought";
}

// The larger the board, the more of the screen it takes, to keep its cells large.
BoardView::BoardView(int size) : pitch_((size > 5 ? 980.f : 900.f) / static_cast<float>(size)) {
    // Size 3 has a pitch of 900 / 3 = 300 and a gap of 4 + 21 = 25; size 10 has 98 and about 10.9.
    const float gap = 4 + 0.07f * pitch_;
    const Vec2 slab(pitch_ * static_cast<float>(size) + gap + 24);
    object().add<TouchArea>(slab).oneFingerAtATime = true;
    object().add<Drawing>([this, slab, gap](Painter& painter) {
        ui::paintSlab(painter, {.size = slab}, 24 + 1.6f * gap, ui::wood, 16);
        for (const Ref<Button>& slot : slots_)
            ui::paintWell(painter, {slot->object().localPosition, Vec2(pitch_ - gap)}, 0.17f * pitch_,
                          slot->held() ? ui::plum.top : hollow);
    });
    // Buttons are added in cell order, so slots_[cell] belongs to that cell. The minus sign puts
    // row 0 at the top.
    for (int cell = 0; cell < size * size; ++cell) {
        Object& slot = object().child("Slot").at(ui::spread(cell % size, size, pitch_),
                                                 -ui::spread(cell / size, size, pitch_));
        slots_.emplace_back(slot.add<Button>(Vec2(pitch_), [this, cell] { tapped(cell); }));
    }
}

void BoardView::showMark(int cell, char mark) {
    slots_[cell]->interactable = false;
    ui::picture(slot(cell), pictureOf(mark), {0, -0.01f * pitch_}, 0.76f * pitch_).object().add<ui::PopIn>();
}

void BoardView::showLine(const ScoredLine& line) {
    // A line lists its cells from end to end, so the first and last span it. The stroke's object
    // stands on the first cell, and so the stroke grows out of there.
    const Vec2 from = slot(line.cells.front()).localPosition;
    const Vec2 way = Vec2(slot(line.cells.back()).localPosition) - from;
    const float width = 8 + 0.07f * pitch_;
    const Color color = line.mark == 'X' ? white : ui::yellow.top;
    Object& stroke = ui::drawing(object(), "Draw",
                                 [way, width, color](Painter& painter) {
                                     // Painted first and 10 wider, this leaves an edge of 5 on
                                     // both sides of the coloured line.
                                     painter.line({0, 0}, way, width + 10, ui::ink);
                                     painter.line({0, 0}, way, width, color);
                                 })
                         .object()
                         .at(from)
                         .scaled(0);
    tween::scale(stroke, 1, 0.3f);
    for (const int cell : line.cells) {
        tween::punchScale(slot(cell), Vec3(0.2f), 0.45f, 6);
        ui::burst(stagePosition(slot(cell)), tintOf(line.mark).top, 0.7f * pitch_);
    }
}

} // namespace thistlecap::tictactoe
