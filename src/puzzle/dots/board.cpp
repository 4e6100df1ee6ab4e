/*
 * Draws the paper, sticks and blocks, and turns a touch into the edge that it means. A touch only
 * sends that edge out through `touched`; the listener decides whether to answer with `claim`,
 * which draws the stick and returns the closed boxes, and then with `fill` for each of them. Rows
 * count downwards while y grows upwards, so `dotAt` and its inverse in `onPointerDown` both flip
 * the sign of y.
 */
#include "puzzle/dots/board.h"

#include "engine/animation/tween.h"
#include "engine/input/pointer.h"
#include "engine/store/store.h"
#include "engine/widgets/touch_area.h"
#include "ui/effects.h"
#include "ui/paint.h"
#include "ui/screen.h"

namespace thistlecap::dots {
namespace {

constexpr float gridSize = 896;
constexpr float margin = 44;
constexpr Color paper = rgb(0xFBF0D9);
constexpr Color pencil = rgb(0xE9DABB);

/// A smaller board would have too few boxes for five kings, and a larger one too small edges.
int storedSize(const char* key) {
    const int size = store().getInt(key);
    // Any size outside 8 to 10 falls back to 8.
    return size >= usualSize && size <= 10 ? size : usualSize;
}

} // namespace

// `rules_` must stay declared before `pitch_`, which reads its size. The longer side fills
// `gridSize`: 8 boxes give a pitch of 112, and 10 give 89.6.
CreateGameBoard::CreateGameBoard()
    : rules_(storedSize(widthKey), storedSize(heightKey)),
      pitch_(gridSize / static_cast<float>(std::max(rules_.Width, rules_.Height))),
      marks_(object().child("marks")) {
    const Vec2 size = Vec2(rules_.Width, rules_.Height) * pitch_ + 2 * margin;
    object().add<TouchArea>(size).oneFingerAtATime = true;
    // `size` is copied, but `rim` is read through `this` at every painting, so a change of turn
    // can recolour it.
    object().add<Drawing>([this, size](Painter& painter) {
        ui::paintTable(painter, {.size = size}, 24, paper, rim);
        for (int x = 0; x <= rules_.Width; ++x)
            painter.line(dotAt({x, 0}), dotAt({x, rules_.Height}), 8, pencil);
        for (int y = 0; y <= rules_.Height; ++y)
            painter.line(dotAt({0, y}), dotAt({rules_.Width, y}), 8, pencil);
    });
    ui::drawing(object(), "dots", [this, peg = Picture("dots/peg")](Painter& painter) {
        for (int x = 0; x <= rules_.Width; ++x)
            for (int y = 0; y <= rules_.Height; ++y)
                painter.picture(peg, {dotAt({x, y}), Vec2(34)});
    });
}

Vec2 CreateGameBoard::dotAt(Vec2 columnAndRow) const {
    // The grid is centred on the origin: at 8 by 8 the dot {0, 0} lies at (-448, 448).
    return (columnAndRow - Vec2(rules_.Width, rules_.Height) / 2.f) * Vec2(pitch_, -pitch_);
}

Vec2 CreateGameBoard::placeOf(Edge edge) const {
    return dotAt(Vec2(edge.x, edge.y) + (edge.vertical ? Vec2(0, 0.5f) : Vec2(0.5f, 0)));
}

void CreateGameBoard::onPointerDown(const Pointer& pointer) {
    touched(rules_.nearestEdge((pointer.localTo(object()) - dotAt({0, 0})) / Vec2(pitch_, -pitch_)));
}

std::vector<Box> CreateGameBoard::claim(Edge edge, Tint tint) {
    // The edge must still be free: nothing here or in `Board::claim` checks it, and a second entry
    // would spoil the count in `isFull`.
    Object& stick = marks_.child("edge").at(placeOf(edge)).turned(edge.vertical ? 90 : 0).tagged("is play");
    stick.add<Sprite>(Picture("dots/stick", tint), Vec2(pitch_, 22));
    tween::scale(stick.scaled({0.2f, 2, 1}), 1, 0.18f);
    return rules_.claim(edge);
}

Sprite& CreateGameBoard::fill(Box box, Tint tint) {
    Object& block = marks_.child("box").at(dotAt(Vec2(box.x, box.y) + 0.5f)).tagged("mark box");
    block.add<ui::PopIn>();
    ui::burst(stagePosition(block), tint.top);
    return block.add<Sprite>(Picture("dots/block", tint), pitch_ - 30);
}

} // namespace thistlecap::dots
