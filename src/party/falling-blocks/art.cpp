/*
 * Paints the scenery and blocks of a player's lane from simple shapes, later ones over earlier
 * ones, and describes the debris of a burst. Sky and plinth share the lane's units, with y = 0 at
 * the top of the plinth, where the tower stands.
 */
#include "party/falling-blocks/art.h"

#include "ui/paint.h"
#include "ui/screen.h"

namespace thistlecap::falling_blocks {
namespace {

void paintCloud(Painter& painter, Vec2 place, Color color) {
    painter.box({place, {3, 0.8f}}, 0.4f, color);
    painter.circle(place + Vec2(-0.4f, 0.35f), 0.65f, color);
    painter.circle(place + Vec2(0.5f, 0.25f), 0.5f, color);
}

} // namespace

Tint blockTint(int player, int index) {
    const Tint own = ui::playerTint(player);
    // Blocks with consecutive indices differ, and the shades repeat after four: index 5 is cream,
    // as index 1 is.
    const std::array<Tint, 4> shades{{own,
                                      ui::cream,
                                      {own.light(), mix(own.top, own.side, 0.5f)},
                                      {own.side, mix(own.side, ui::ink, 0.35f)}}};
    return shades[index % shades.size()];
}

void paintBlock(Painter& painter, const Cells& cells, Tint tint) {
    ui::paintTiles(painter, cells, tint);
    // The highlight lies on the first cell, so `cells` must not be empty.
    painter.line(cells.front() + Vec2(-0.26f, 0.29f), cells.front() + Vec2(0.16f, 0.29f), 0.1f,
                 mix(tint.top, white, 0.6f));
}

void paintSky(Painter& painter, float width) {
    constexpr Color high = rgb(0x5B6FD6);
    constexpr Color low = rgb(0x3A2F80);
    constexpr float top = towerHeight + 8;
    constexpr float bottom = -10;
    painter.gradientBox({{0, (top + bottom) / 2}, {width, top - bottom}}, 0, high, low);
    for (int i = 0; i < 12; ++i) {
        const float y = top - 5 - 1.9f * static_cast<float>(i);
        const float x = std::array{-0.13f, 0.31f, 0.135f, -0.3f, -0.155f, 0.18f}[i % 6] * width;
        // A cloud takes the sky's colour at its own height with a little white, so it stays
        // equally faint all the way down the gradient.
        paintCloud(painter, {x, y}, mix(mix(low, high, progressBetween(bottom, top, y)), white, 0.16f));
    }
    for (int i = 0; i < 16; ++i) {
        const float x = ui::spread(i, 16, 1.1f);
        painter.polygon(std::array{Vec2(x - 0.55f, -3), Vec2(x + 0.55f, -3), Vec2(x, -1.7f)}, ui::ink);
    }
    painter.box({{0, (bottom - 2.9f) / 2}, {width, -2.9f - bottom}}, 0, ui::ink);
}

void paintSupport(Painter& painter, float width) {
    constexpr int squares = 10;
    const float square = (width - 0.3f) / squares;
    painter.box({{0, -5}, {width - 1.6f, 9}}, 0, ui::wood.side);
    // Both boxes have the same left edge, which leaves a strip 0.3 wide of the side colour showing
    // on the right.
    painter.box({{-0.15f, -5}, {width - 1.9f, 9}}, 0, ui::wood.top);
    ui::paintSlab(painter, {{0, -square - 0.12f}, {width, 2 * square + 0.24f}}, 0.2f, ui::cream, 0.14f);
    // Only the dark squares are painted; the slab shows through as the light ones. A width of 10.3
    // gives squares of 1, centred at y = -0.62 for even `i` and -1.62 for odd.
    for (int i = 0; i < squares; ++i)
        painter.box(
            {{ui::spread(i, squares, square), -0.12f - square * (i % 2 == 0 ? 0.5f : 1.5f)}, Vec2(square)},
            0.04f, ui::ink);
}

// The longest life, 0.7 s, has to stay below the 0.75 s for which a blasted block's object is
// kept, or the debris would vanish in mid-air.
ParticleStyle debris(Tint tint, Vec2 area) {
    return {.shape = ParticleShape::Square,
            .colors = {tint.top, tint.side, tint.light()},
            .burst = 16,
            .life = {0.4f, 0.7f},
            .size = {0.25f, 0.5f},
            .speed = {1.5f, 5.5f},
            .area = area,
            .gravity = {0, -12, 0},
            .spin = {-400, 400}};
}

} // namespace thistlecap::falling_blocks
