/*
 * Shows a board and turns touches and moves into pictures. cells_ and pieces_ run parallel to
 * board.cells, so one index names a cell in all three, and an empty cell has no piece. A touch is
 * only reported through the signal; whoever listens decides whether to call select() or play().
 * play() changes the rules' board first and then rebuilds the pieces from it.
 */
#include "puzzle/hexagon/board_view.h"

#include "engine/animation/tween.h"
#include "engine/input/pointer.h"
#include "engine/widgets/touch_area.h"
#include "puzzle/hexagon/art.h"
#include "ui/effects.h"
#include "ui/screen.h"
#include "ui/sound.h"

#include <fmt/core.h>

namespace thistlecap::hexagon {

HexagonContainerGenerator::HexagonContainerGenerator(int size) : board(size), pieces_(board.cells.size()) {
    object().add<TouchArea>(cellWidth * static_cast<float>(size)).oneFingerAtATime = true;
    // This runs at each painting and reads highlighted_ afresh, so highlight() needs only to set
    // the field.
    object().add<Drawing>([this, size, glow = Picture("hexagon/cell")](Painter& painter) {
        paintTray(painter, board, size);
        for (const Cell& cell : board.cells)
            if (cell.owner == highlighted_ && cell.owner != Side::None)
                painter.picture(glow, {placeOf(cell, size), Vec2(1.08f * cellWidth)}, ui::yellow.top);
    });
    for (const Cell& cell : board.cells)
        cells_.emplace_back(
            object().child(fmt::format("ctn[{},{}]", cell.column, cell.row)).at(placeOf(cell, size)));
    for (int cell = 0; cell < std::ssize(cells_); ++cell)
        if (board.cells[cell].owner != Side::None)
            addHexagon(cell);
}

void HexagonContainerGenerator::onPointerDown(const Pointer& pointer) {
    const auto reach = [place = pointer.localTo(object())](const Ref<Object>& cell) {
        return distance(place, Vec2(cell->localPosition));
    };
    const auto nearest = std::ranges::min_element(cells_, {}, reach);
    // The nearest cell counts only within 63 of its middle, so a touch on the rim of the tray
    // reports nothing. The owner isn't looked at here.
    if (reach(*nearest) < cellWidth / 2)
        touched(static_cast<int>(nearest - cells_.begin()));
}

// Takes the color from the board, so the cell's owner must be set before the call. A piece already
// there is replaced.
Object& HexagonContainerGenerator::addHexagon(int cell) {
    if (pieces_[cell])
        pieces_[cell]->destroyNow();
    pieces_[cell] = ui::picture(object(), pieceOf(board.cells[cell].owner), cells_[cell]->localPosition,
                                0.84f * cellWidth)
                        .object();
    return *pieces_[cell];
}

void HexagonContainerGenerator::select(std::optional<int> cell) {
    // The list is emptied at once, while the old markers take 0.12 seconds to shrink away. Their
    // running tweens are stopped first, or a marker still popping in would work against the
    // shrinking.
    for (const Ref<Object>& marker : std::exchange(markers_, {})) {
        tween::stopAll(*marker);
        tween::scale(*marker, 0, 0.12f);
        marker->destroy(0.12f);
    }
    if (selected_) {
        tween::finishAll(*selected_);
        selected_->turned(0).scaled(1);
    }
    // A given cell must hold a piece, because the lines below use it unchecked.
    selected_ = cell ? pieces_[*cell] : nullptr;
    if (!cell)
        return;
    tween::finishAll(*selected_);
    selected_->scaled(1.2f).turned(-8).bringToFront();
    tween::spin(*selected_, {0, 0, 16}, 0.35f).ease(Ease::InOutSine).loops(Tween::forever, Loop::Yoyo);
    for (const int steps : {1, 2})
        for (const int target : board.ring(*cell, steps)) {
            const auto paint = [steps](Painter& painter) { paintMarker(painter, steps == 2); };
            markers_.emplace_back(ui::drawing(*cells_[target], "aval", paint).object())
                ->add<ui::PopIn>(0.05f * static_cast<float>(steps - 1));
        }
}

int HexagonContainerGenerator::play(Move move) {
    // The selection goes first, as the selected piece may be destroyed below.
    select(std::nullopt);
    highlight(Side::None);
    // Read before the board plays the move, which hands the turn to the other side.
    const Color color = tintOf(board.toMove).top;
    if (board.isJump(move))
        pieces_[move.from]->destroyNow();
    const std::vector<int> captured = board.play(move);

    // The new piece starts on the cell it came from and slides to its own. For a copy the old
    // piece is still there, so the new one seems to split off.
    Object& piece = addHexagon(move.to).at(cells_[move.from]->localPosition);
    tween::moveLocal(piece, cells_[move.to]->localPosition, 0.16f);
    tween::punchScale(piece, Vec3(board.isJump(move) ? 0.5f : 0.2f), 0.25f, 4);
    ui::burst(stagePosition(*cells_[move.to]), color, 80);
    for (const int cell : captured)
        showCapture(move.to, cell);
    return static_cast<int>(captured.size());
}

void HexagonContainerGenerator::showCapture(int from, int cell) {
    tween::punchScale(addHexagon(cell), Vec3(0.2f), 0.3f, 14).delay(0.05f);
    const bool violet = board.cells[cell].owner == Side::Violet;
    const Vec2 start = cells_[from]->localPosition;
    // The bolt draws from its own object's origin, so its end is given relative to the start. The
    // cell has already changed hands, which makes the color that of the capturing side.
    object().child("bolt").at(start).add<LinerendereEfekt>(Vec2(cells_[cell]->localPosition) - start,
                                                           violet ? ui::red.top : ui::blue.top);
    ui::burst(stagePosition(*cells_[cell]), ui::yellow.top, 120);
    after(0.25f, [] { ui::playEffect("common/zap", 0.3f); }); // Up to five of them sound together.
}

void HexagonContainerGenerator::highlight(Side side) {
    highlighted_ = side;
}

void HexagonContainerGenerator::celebrate(Side winner) {
    // Puts a lifted piece back to its normal size before it joins the dance.
    select(std::nullopt);
    highlight(winner);
    for (int cell = 0; cell < std::ssize(cells_); ++cell)
        if (pieces_[cell] && board.cells[cell].owner == winner)
            tween::scale(*pieces_[cell], 1.25f, 0.36f)
                .delay(0.03f * static_cast<float>(board.cells[cell].depth()))
                .ease(Ease::InOutSine)
                .loops(Tween::forever, Loop::Yoyo);
}

} // namespace thistlecap::hexagon
