/*
 * Places a piece on the board, moves it and paints it. Positions come from placeOf, which turns a
 * piece and a step count into a point, so standing and travelling agree on where a block is.
 * Travel spans many frames: one tween moves the object while the routine watches its position to
 * time the chimes.
 */
#include "board/ludo/token.h"

#include "board/common/dice_frame.h"
#include "board/ludo/board.h"
#include "engine/animation/tween.h"
#include "engine/scene/game_time.h"
#include "ui/sound.h"

namespace thistlecap::ludo {
namespace {

constexpr float speed = 6.25f * blockSize;
constexpr float yardScale = 1.3f;

} // namespace

Token::Token(Piece piece) : piece(piece), pawn_("board/pawn", tintOf(piece.colour)) {}

void Token::stand(int steps, int index, int count) {
    const board::Huddle huddle = board::huddle(index, count);
    object()
        .at(placeOf(piece, steps) + huddle.offset * blockSize)
        .scaled(steps == 0 ? yardScale : huddle.scale);
}

Routine Token::travel(int from, int to) {
    std::vector<Vec3> targets;
    float way = 0;
    for (int steps = from + 1; steps <= to; ++steps) {
        targets.emplace_back(placeOf(piece, steps), 0);
        way += distance(placeOf(piece, steps - 1), placeOf(piece, steps));
    }
    object().bringToFront();
    // A piece may set off enlarged from the yard or resized by a huddle, so it goes back to scale
    // 1.
    tween::scale(object(), 1, 0.1f);
    const Tween glide = tween::path(object(), targets, way / speed, true).ease(Ease::OutExpo);

    // Skips the ring, so the first block of the safe column sounds at pitch 1 and each further one
    // 0.1 higher.
    for (int steps = std::max(from, lastRingStep) + 1; steps <= to; ++steps) {
        // Testing running() as well ends the wait when the glide does.
        while (glide.running() &&
               distance(Vec2(object().localPosition), placeOf(piece, steps)) > blockSize / 2)
            co_await nextFrame();
        ui::playEffect("common/point", 0.6f, 0.9f + 0.1f * static_cast<float>(steps - lastRingStep));
    }
    co_await glide.done();
}

void Token::draw(Painter& painter) const {
    const float hop = lit ? 14 * std::abs(std::sin(6 * gameTime().sinceLoad)) : 0;
    if (lit) {
        painter.circle({0, 0}, 44, ui::ink);
        painter.circle({0, 0}, 39, white);
    }
    painter.picture(pawn_, {{0, 7 + hop}, {64, 80}});
}

} // namespace thistlecap::ludo
