/*
 * Builds the help panel from two pages, each a painted sample beside its text. The samples use the
 * real board, tray and markers, so they follow the look and the measures of the game. One button
 * over everything turns the pages and closes the panel.
 */
#include "puzzle/hexagon/help.h"

#include "puzzle/hexagon/art.h"
#include "ui/screen.h"

namespace thistlecap::hexagon {
namespace {

// With 3 cells to a side, every cell lies at most two steps from the middle one. The first sample
// can therefore mark all the others: 6 for a copy and 12 for a jump.
constexpr int sampleSize = 3;

void paintPiece(Painter& painter, Cell cell) {
    painter.picture(pieceOf(cell.owner), {placeOf(cell, sampleSize), Vec2(0.84f * cellWidth)});
}

void paintMoves(Painter& painter) {
    const Board board(sampleSize);
    const int centre = board.indexOf(0, 2);
    paintTray(painter, board, sampleSize);
    paintPiece(painter, {0, 2, Side::Violet});
    for (int cell = 0; cell < std::ssize(board.cells); ++cell) {
        painter.push(placeOf(board.cells[cell], sampleSize));
        if (cell != centre)
            paintMarker(painter, board.isJump({centre, cell}));
        painter.pop();
    }
}

void paintCapture(Painter& painter) {
    // Only the tray and its empty cells are painted from this board; its starting pieces don't
    // show.
    paintTray(painter, Board(sampleSize), sampleSize);
    for (const Cell victim : {Cell{0, 1, Side::Black}, {1, 1, Side::Black}, {1, 2, Side::Black}}) {
        // The disc has a radius of 62 and the piece a half width of about 53, so a violet rim
        // stays visible around each piece to be captured.
        painter.circle(placeOf(victim, sampleSize), 62, tintOf(Side::Violet).top);
        paintPiece(painter, victim);
    }
    paintPiece(painter, {-1, 2, Side::Violet});
    // Painted at the origin, which is the middle cell, where the violet piece is about to land.
    paintMarker(painter, false);
}

Object& addPage(Object& card, std::string name, void (*paint)(Painter&), std::string text) {
    Object& page = card.child(std::move(name));
    ui::drawing(page, "sample", paint).object().at(-400, -30);
    ui::label(page, std::move(text), {310, 10}, {.size = 54, .color = ui::ink, .width = 720, .wrap = true});
    ui::label(page, "Tap to go on", {310, -290}, {.size = 40, .color = ui::thistle.side});
    return page;
}

} // namespace

ui::Panel& addHelp(Scene& scene) {
    ui::Panel& panel = ui::panel(scene, "How to play", {1500, 800});
    Object& first = addPage(
        panel.card(), "Tuto1", paintMoves,
        "Tap one of your pieces.\n\nMove it one step, and it makes a copy. Move it two, and it jumps.");
    Object& second = addPage(panel.card(), "Tuto2", paintCapture,
                             "Rival pieces beside the cell where you land become yours.\n\nWhen a side "
                             "cannot move, most pieces wins.")
                         .hide();
    panel.object().child("next page").add<Button>(TouchArea::everywhere, [&panel, &first, &second] {
        if (second.shown())
            panel.close();
        // The second page takes the first one's state before that changes, so the two swap. The
        // tap that closes the panel swaps them as well, which leaves the first page ready for the
        // next opening.
        second.setShown(first.shown());
        first.setShown(!second.shown());
    });
    return panel;
}

} // namespace thistlecap::hexagon
