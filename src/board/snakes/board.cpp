/*
 * Lays out the board and paints it. blockPlace turns a block's number into a position, and the
 * ladders, snakes, mat and numbers are all placed through it. addBoard builds the snakes once,
 * then hands them to a paint function that works from the blocks up to the snakes' heads.
 */
#include "board/snakes/board.h"

#include "engine/animation/ease.h"
#include "engine/render/still.h"
#include "ui/paint.h"
#include "ui/screen.h"

namespace thistlecap::snakes {
namespace {

constexpr int side = 10;
constexpr Rect field{{0, 6}, {blockSize.x * side, blockSize.y* side}};
constexpr float bodyWidth = 27;

// Entry i dresses snake i. The length follows snakes, so a snake added to the rules needs a tint
// here.
constexpr std::array<Tint, snakes.size()> skins{{{rgb(0xFF8A3D), rgb(0xB4511A)},
                                                 {rgb(0xB583FF), rgb(0x6A3DB8)},
                                                 {rgb(0x2FC4C0), rgb(0x14777D)},
                                                 {rgb(0xFF7EB9), rgb(0xB53C78)},
                                                 {rgb(0x7CCB3A), rgb(0x417F1C)},
                                                 {rgb(0x6F8CFF), rgb(0x3A4BB5)},
                                                 {rgb(0xFF8A3D), rgb(0xB4511A)},
                                                 {rgb(0xFF7EB9), rgb(0xB53C78)},
                                                 {rgb(0xB583FF), rgb(0x6A3DB8)}}};

void paintBlocks(Painter& painter, Picture crown) {
    constexpr Color mint = rgb(0xD5EFCB);
    ui::paintTable(painter, field, 20, ui::cream.top, {rgb(0x3FA877), rgb(0x22754F)});
    // Even blocks alone make a checkerboard, because each row runs against the one before: the
    // first column holds 1, 20, 21, 40. The last block is even too, so the loop reaches it.
    for (int block = 2; block <= lastBlock; block += 2)
        painter.box({blockPlace(block), blockSize - 6.f}, 14, block == lastBlock ? ui::thistle.side : mint);
    painter.picture(crown, {blockPlace(lastBlock) + Vec2(8, -16), crown.size() * (66 / crown.size().x)});

    const Vec2 mat = blockPlace(0) + Vec2(0, -22);
    ui::paintSlab(painter, {mat, {290, 176}}, 40, ui::plum, 10);
    painter.text("Start", mat + Vec2(0, -54), {.size = 42, .color = ui::mist});
}

void paintLadder(Painter& painter, Jump ladder) {
    constexpr float halfWidth = 17;
    constexpr float rungPitch = 38;
    const Vec2 foot = blockPlace(ladder.from);
    const Vec2 top = blockPlace(ladder.to);
    const Vec2 across = rotated(unit(top - foot), 90) * halfWidth;
    // A whole number of rungs, set half a gap in from either end: a ladder 99 long gets round(2.6)
    // = 3 of them, at 1/6, 1/2 and 5/6 of its length.
    const float rungs = std::round(distance(foot, top) / rungPitch);
    for (float rung = 0.5f; rung < rungs; ++rung) {
        const Vec2 middle = mix(foot, top, rung / rungs);
        painter.line(middle - across, middle + across, 8, ui::wood.side);
    }
    for (const Vec2 rail : {across, -across}) {
        painter.line(foot + rail, top + rail, 12, ui::wood.side);
        painter.line(foot + rail + Vec2(-1, 1), top + rail + Vec2(-1, 1), 6, ui::wood.top);
    }
}

/// A snake, ready to be painted.
struct Snake {
    std::vector<RibbonPoint> rim;
    std::vector<RibbonPoint> back;
    Picture head;
};

Snake makeSnake(Jump jump, Tint skin) {
    Snake snake{.head = Picture("snakes/head", skin)};
    const std::vector<Vec2> path = snakePath(jump);
    for (std::size_t i = 0; i < path.size(); ++i) {
        const float left = static_cast<float>(path.size() - 1 - i);
        // The body narrows over its last nine points. Three from the tail, OutQuad gives 0.56 and
        // the width is 18. At the tail it is 6.75, which leaves the back 0.75 once 6 are taken
        // off, so a much smaller fraction than 0.25 would make that width negative.
        const float width = bodyWidth * mix(0.25f, 1.f, eased(Ease::OutQuad, left / 9));
        snake.rim.push_back({Vec3(path[i], 0), width + 2, skin.side});
        snake.back.push_back({Vec3(path[i], 0), width - 6, i % 3 == 0 ? skin.light() : skin.top});
    }
    return snake;
}

void paintHead(Painter& painter, const Snake& snake) {
    // Needs a path of at least three points. The neck's direction is taken across two segments,
    // and a snake heading straight up, at 90 degrees, leaves the picture unturned.
    const Vec2 neck = snake.rim[0].position - snake.rim[2].position;
    painter.push(snake.rim[0].position, angleOf(neck) - 90);
    painter.picture(snake.head, {.size = {72, 90}});
    painter.pop();
}

} // namespace

Vec2 blockPlace(int block) {
    if (block == 0)
        return {-772, -385};
    // Counting from 0 keeps block 10 in row 0. Odd rows run backwards: block 11 is row 1, along 0,
    // and so column 9, the same column as block 10.
    const int row = (block - 1) / side;
    const int along = (block - 1) % side;
    const int column = row % 2 == 0 ? along : side - 1 - along;
    return field.min() + (Vec2(column, row) + 0.5f) * blockSize;
}

std::vector<Vec2> snakePath(Jump snake) {
    constexpr float pointPitch = 20;
    constexpr float bendLength = 125;
    constexpr float sway = 24;
    const Vec2 head = blockPlace(snake.from) + Vec2(14, -14); // Clear of the block's number.
    const Vec2 tail = blockPlace(snake.to) + Vec2(0, -8);
    const Vec2 across = rotated(unit(tail - head), 90) * sway;
    // Whole bends bring the sine back to zero at the tail, so the body ends on its block, and
    // whole segments make the last point land there. A snake 500 long gets 4 bends and 26 points.
    const float bends = std::round(distance(head, tail) / bendLength);
    const float segments = std::round(distance(head, tail) / pointPitch);
    std::vector<Vec2> path;
    for (float point = 0; point <= segments; ++point)
        path.push_back(mix(head, tail, point / segments) + across * std::sin(pi * bends * point / segments));
    return path;
}

void addBoard(Object& canvas) {
    std::vector<Snake> nest;
    for (std::size_t i = 0; i < snakes.size(); ++i)
        nest.push_back(makeSnake(snakes[i], skins[i]));
    const auto paint = [nest, crown = Picture("common/crown")](Painter& painter) {
        paintBlocks(painter, crown);
        for (const Jump ladder : ladders)
            paintLadder(painter, ladder);
        for (const Snake& snake : nest) {
            painter.ribbon(snake.rim);
            painter.ribbon(snake.back);
        }
        // A second pass, so that no body covers another snake's head.
        for (const Snake& snake : nest)
            paintHead(painter, snake);
    };
    Object& board = ui::drawing(canvas, "board", paint).object();
    // The table, its ladders and snakes, and its hundred numbers never change.
    board.add<Still>();

    const TextStyle numbers{.size = 36, .color = ui::dusk, .align = Align::Left, .outline = ui::cream.top};
    for (int block = 1; block <= lastBlock; ++block)
        ui::label(board, std::to_string(block), blockPlace(block) + Vec2(-48, 26), numbers);
}

} // namespace thistlecap::snakes
