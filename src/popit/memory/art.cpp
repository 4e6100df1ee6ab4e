/*
 * Supplies the pictures and grounds of the cards and draws a card, its tick and the winner's rays.
 * A CardSide from getCardFace or getCardBack goes into paintCard, where the ground alone decides
 * between two layouts. Nothing here keeps state, so each call draws from its arguments.
 */
#include "popit/memory/art.h"

#include "ui/paint.h"
#include "ui/theme.h"

namespace thistlecap::memory_cards {

CardSide getCardFace(int value) {
    struct Face {
        const char* name;
        std::uint32_t ground;
    };
    // Needs a row for each value: if pairCount grew without one, the last entries would hold a
    // null name, which the string below cannot take.
    constexpr std::array<Face, pairCount> faces{{{"cat", 0xCFEAFF},
                                                 {"frog", 0xFFF0B8},
                                                 {"whale", 0xFFE2CC},
                                                 {"chick", 0xD9CBFF},
                                                 {"apple", 0xDDF7C4},
                                                 {"ice-cream", 0xB8F2E6},
                                                 {"rocket", 0x3B62C9},
                                                 {"moon", 0x352A73},
                                                 {"toadstool", 0xFFCF7A},
                                                 {"panda", 0x7FD99B},
                                                 {"rainbow", 0x9AD8FF},
                                                 {"flower", 0xF4F0FF},
                                                 {"owl", 0xFFC7D6}}};
    // Values start at 1, so 1 gives the cat and 13 the owl; 0 or 14 makes at() throw.
    const Face& face = faces.at(value - 1);
    return {std::string("memory/") + face.name, rgb(face.ground)};
}

CardSide getCardBack() {
    return {"memory/back"};
}

void paintCard(Painter& painter, const CardSide& side, Tint edge) {
    const Rect card{.size = cardSize};
    const Rect print = card.grown(-10);
    ui::paintSlab(painter, card, 24, edge, 8);
    if (side.ground == transparent)
        return painter.picture(side.picture, print);
    painter.box(print, 15, side.ground);
    painter.picture(side.picture, print.grown(-7));
}

void paintMarker(Painter& painter, Tint tint) {
    ui::paintCoin(painter, {0, 0}, 26, tint, 4);
    painter.polyline(std::array{Vec2(-12, 0), Vec2(-4, -9), Vec2(12, 9)}, 7, white);
}

void paintShine(Painter& painter) {
    constexpr int rays = 12;
    constexpr float pitch = 360.f / rays;
    for (int ray = 0; ray < rays; ++ray) {
        // The pitch is 30 degrees and a ray fills 12 of them: ray 3 runs from 90 to 102.
        const float from = pitch * static_cast<float>(ray);
        painter.sector({0, 0}, 1500, from, from + 0.4f * pitch, ui::yellow.top.withAlpha(0.14f));
    }
}

} // namespace thistlecap::memory_cards
