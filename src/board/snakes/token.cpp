/*
 * Animates one piece as routines that finish when their motion does, so a caller can await a walk
 * and then a climb or slide. Travel moves the token's object, while crowding and wobbling act on
 * the pawn's own object, which lets both happen at once.
 */
#include "board/snakes/token.h"

#include "board/common/dice_frame.h"
#include "board/snakes/board.h"
#include "engine/animation/tween.h"
#include "ui/effects.h"
#include "ui/screen.h"
#include "ui/sound.h"

namespace thistlecap::snakes {
namespace {

constexpr float shortMoveTime = 0.5f;
constexpr float blocksPerSecond = 3;
constexpr float hopHeight = 36;

} // namespace

Token::Token(Colour colour)
    : pawn_(ui::picture(object(), Picture("board/pawn", tintOf(colour)), {0, 0}, 88)) {
    pawn_.offset.y = 12;
    object().at(blockPlace(0));
}

Routine Token::walk(int from, int to) {
    object().bringToFront();
    // Settles the pawn as the only one on its goal, number 0 of 1, while the token hops there.
    stand(to, 0, 1);
    // A single step takes 0.5 s; in a longer walk each hop takes a third of a second, so 4 blocks
    // take about 1.33 s.
    const float hopTime = to - from == 1 ? shortMoveTime : 1 / blocksPerSecond;
    for (int block = from + 1; block <= to; ++block) {
        ui::playEffect("common/step", 1, 1 + 0.06f * static_cast<float>(block - from));
        const Vec3 place(blockPlace(block), 0);
        // Waiting for each hop keeps them in sequence, as a jump reads its start position at its
        // first step.
        co_await tween::jump(object(), place, Vec3(0, hopHeight, 0), hopTime).done();
    }
}

Routine Token::climb(int top) {
    ui::playEffect("common/climb", 0.6f);
    co_await tween::move(object(), Vec3(blockPlace(top), 0), shortMoveTime).done();
    ui::burst(blockPlace(top), ui::yellow.top);
}

Routine Token::slide(Jump snake, float duration) {
    ui::playEffect("common/fall", 0.4f);
    ui::burst(blockPlace(snake.from), ui::red.top, 150);
    ui::floatText("Ouch!", blockPlace(snake.from) - Vec2(0, 60), ui::red.top);
    tween::punchRotation(pawn_.object(), {0, 0, 35}, duration);
    std::vector<Vec3> path;
    for (const Vec2 point : snakePath(snake))
        path.emplace_back(point, 0);
    const Tween ride = tween::path(object(), path, duration);
    co_await ride.done();
}

void Token::stand(int block, int index, int count) {
    constexpr float shuffleTime = 0.15f;
    const board::Huddle huddle = board::huddle(index, count);
    // On block 0 the pawns line up in a row by index; on the board they take the huddle's offset,
    // scaled to the block.
    const Vec2 offset = block == 0 ? Vec2(ui::spread(index, count, 66), 0) : huddle.offset * blockSize;
    tween::moveLocal(pawn_.object(), Vec3(offset, 0), shuffleTime);
    tween::scale(pawn_.object(), block == 0 ? 0.9f : huddle.scale, shuffleTime);
}

} // namespace thistlecap::snakes
