/*
 * Turns the steps of the rules into places on the stage, and paints the board from the same
 * numbers, so that tokens and blocks cannot drift apart. One quarter is laid out by hand, in
 * blocks from the centre, and turned by 90 degrees for the others; turnedFor also scales to stage
 * units. Tokens get their places from placeOf, and so do the nests and safe columns painted here.
 */
#include "board/ludo/board.h"

#include "ui/paint.h"
#include "ui/screen.h"

namespace thistlecap::ludo {
namespace {

// Red's quarter of the board, in blocks from the centre. The others are the same, turned.
constexpr std::array<Vec2, quarter> ringQuarter{{{-1, -6},
                                                 {-1, -5},
                                                 {-1, -4},
                                                 {-1, -3},
                                                 {-1, -2},
                                                 {-2, -1},
                                                 {-3, -1},
                                                 {-4, -1},
                                                 {-5, -1},
                                                 {-6, -1},
                                                 {-7, -1},
                                                 {-7, 0},
                                                 {-7, 1}}};
// Red gets here at step 51, which is block 50, and turns off, so it never stands on block 51 at
// (-1, -7), just before its first.
constexpr Vec2 gate{0, -7}; // The last block of its ring, from which the safe column leads up.
// A yard fills 6 blocks in a corner of the 15-block board, from 1.5 to 7.5 blocks out, so its
// middle is 4.5 out.
constexpr float yardDistance = 4.5f;
constexpr float nestDistance = 0.95f;

constexpr Color sand = rgb(0xE2D2B2);

Vec2 turnedFor(int colour, Vec2 blocks) {
    // A quarter turn clockwise per colour: red's first block (-1, -6) becomes blue's (-6, 1), next
    // to the last entry of red's quarter, (-7, 1).
    for (int turn = 0; turn < colour; ++turn)
        blocks = {blocks.y, -blocks.x};
    return blocks * blockSize;
}

Vec2 ringPlace(int block) {
    return turnedFor(block / quarter, ringQuarter[block % quarter]);
}

Vec2 yardCentre(Colour colour) {
    return cornerOf(colour) * yardDistance * blockSize;
}

void paintBlock(Painter& painter, Vec2 place, Color color) {
    painter.box({place, Vec2(blockSize - 5)}, 11, color);
}

void paintRing(Painter& painter, Picture star) {
    for (int block = 0; block < ringLength; ++block) {
        const bool first = block % quarter == 0;
        const Color owner = tintOf(static_cast<Colour>(block / quarter)).top;
        paintBlock(painter, ringPlace(block), first ? owner : ui::cream.top);
        if (isStar(block))
            painter.picture(star, {ringPlace(block), Vec2(54)}, first ? ui::cream.top : ui::thistle.top);
    }
}

void paintQuarter(Painter& painter, Colour colour) {
    const Tint tint = tintOf(colour);
    const Vec2 yard = yardCentre(colour);
    ui::paintGlossySlab(painter, {yard + Vec2(0, 4), Vec2(6 * blockSize - 16, 6 * blockSize - 24)}, 44, tint,
                        9);
    ui::paintWell(painter, {yard, Vec2(4.2f * blockSize)}, 56, ui::cream.top);
    for (int number = 0; number < piecesPerColour; ++number)
        ui::paintWell(painter, {placeOf({colour, number}, 0), Vec2(100)}, 50, tint.light());

    for (int steps = lastRingStep + 1; steps < houseStep; ++steps)
        paintBlock(painter, placeOf({colour, 0}, steps), mix(tint.top, white, 0.2f));
    const std::array arrow{turnedFor(colour, gate + Vec2(-0.2f, -0.1f)),
                           turnedFor(colour, gate + Vec2(0, 0.14f)),
                           turnedFor(colour, gate + Vec2(0.2f, -0.1f))};
    painter.polyline(arrow, 10, tint.top);
    const std::array house{turnedFor(colour, {-1.4f, -1.46f}), turnedFor(colour, {1.4f, -1.46f}),
                           turnedFor(colour, {0, -0.06f})};
    painter.polygon(house, tint.top);
}

} // namespace

Vec2 placeOf(Piece piece, int steps) {
    // The piece's number picks one of four nests by the same corner signs as the colours: number 0
    // lies lower left, number 2 upper right.
    if (steps == 0)
        return yardCentre(piece.colour) +
               cornerOf(static_cast<Colour>(piece.number)) * nestDistance * blockSize;
    if (const std::optional<int> block = ringBlock(piece.colour, steps))
        return ringPlace(*block);
    // Past the ring the way leads straight to the centre: before turning, step 52 is (0, -6) and
    // the house, step 57, is (0, -1).
    return turnedFor(piece.colour, gate + Vec2(0, steps - lastRingStep));
}

void addBoard(Object& canvas) {
    ui::drawing(canvas, "board", [star = Picture("icons/star")](Painter& painter) {
        ui::paintTable(painter, {.size = Vec2(boardSize + 8)}, 16, sand, ui::wood);
        paintRing(painter, star);
        // After the ring, because the arrow of a quarter is drawn on a ring block.
        for (const Colour colour : {Red, Blue, Green, Yellow})
            paintQuarter(painter, colour);
        ui::paintCoin(painter, {0, 2}, 30, ui::cream, 4);
        painter.picture(star, {{0, 3}, Vec2(46)}, ui::yellow.side);
    });
}

} // namespace thistlecap::ludo
