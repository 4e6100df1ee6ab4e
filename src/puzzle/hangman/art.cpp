/*
 * Paints the puppet, the word, the misses and the progress row from the values that it is given,
 * and keeps no state, so a repaint follows the match by itself. Later strokes cover earlier ones,
 * which is why the order within each picture matters.
 */
#include "puzzle/hangman/art.h"

#include "ui/paint.h"
#include "ui/screen.h"

namespace thistlecap::hangman {
namespace {

constexpr Color sand = rgb(0xE9DABB);

// The darker line lies 5 units lower and is painted first, so that it shows as an edge beneath the
// rod.
void paintRod(Painter& painter, Vec2 from, Vec2 to, float thickness, Tint tint) {
    painter.line(from - Vec2(0, 5), to - Vec2(0, 5), thickness, tint.side);
    painter.line(from, to, thickness, tint.top);
}

/// Its smile fades with every miss.
void paintHead(Painter& painter, Vec2 centre, int fault) {
    ui::paintCoin(painter, centre, 48, ui::yellow, 6);
    for (const float side : {-17.f, 17.f}) {
        const Vec2 eye = centre + Vec2(side, 8);
        // The eyes turn into crosses at the last miss, when `fault` reaches `stages`.
        if (fault < stages)
            painter.ellipse(eye, {6, 8}, ui::ink);
        else
            for (const Vec2 arm : {Vec2(7, 7), Vec2(7, -7)})
                painter.line(eye - arm, eye + arm, 5, ui::ink);
    }
    // The outer points of the mouth lie `corners` above the inner ones: 9 at the first miss makes
    // a smile, 0 at the fourth a straight line, and from the fifth on the value is negative and
    // the mouth turns down.
    const float corners = 9 - 3 * static_cast<float>(fault - 1);
    const std::array mouth{centre + Vec2(-17, -19 + corners / 2), centre + Vec2(-7, -19 - corners / 2),
                           centre + Vec2(7, -19 - corners / 2), centre + Vec2(17, -19 + corners / 2)};
    painter.polyline(mouth, 6, ui::ink);
}

} // namespace

void paintHangman(Painter& painter, int fault) {
    painter.box({.size = {440, 440}}, 36, rgb(0x8FD3F4));
    painter.line({110, -70}, {180, -70}, 36, white.withAlpha(0.6f));
    painter.line({-190, 30}, {-70, 30}, 36, white.withAlpha(0.6f));
    painter.box({{0, -184}, {440, 72}}, 36, ui::green.top);
    paintRod(painter, {-130, 100}, {-60, 176}, 18, ui::wood);
    paintRod(painter, {-130, -170}, {-130, 180}, 30, ui::wood);
    // The rope comes before the beam, which covers its upper end.
    painter.line({60, 176}, {60, 110}, 8, ui::cream.top);
    paintRod(painter, {-130, 180}, {80, 180}, 28, ui::wood);
    paintRod(painter, {-176, -174}, {-70, -174}, 30, ui::wood);

    // The body and the limbs, in the order in which they come after the head.
    struct Limb {
        Vec2 from, to;
        float thickness;
        Tint tint;
    };
    // There are two entries fewer than `stages`, because the first miss brings the head and the
    // last one changes only the face.
    constexpr std::array<Limb, stages - 2> limbs{{{{60, 10}, {60, -40}, 54, ui::red},
                                                  {{30, 14}, {-14, -26}, 22, ui::red},
                                                  {{90, 14}, {134, -26}, 22, ui::red},
                                                  {{46, -62}, {26, -122}, 24, ui::blue},
                                                  {{74, -62}, {94, -122}, 24, ui::blue}}};
    // Goes backwards so that the body covers the ends of the limbs, and the head, painted
    // afterwards, covers the body. With 3 misses it starts at index 1, an arm, and ends at 0, the
    // body. `min<int>` keeps the sum signed: with no misses the start is -2 and nothing is
    // painted.
    for (int i = std::min<int>(fault - 1, limbs.size()) - 1; i >= 0; --i)
        paintRod(painter, limbs[i].from, limbs[i].to, limbs[i].thickness, limbs[i].tint);
    if (fault > 0)
        paintHead(painter, {60, 78}, fault);
}

void paintWord(Painter& painter, const Match& match, float width) {
    const int count = static_cast<int>(match.word().size());
    // Tiles shrink only for long words: at a width of 1200, ten letters get a pitch of 120, while
    // five stay at the limit of 136.
    const float pitch = std::min(width / static_cast<float>(count), 136.f);
    const Vec2 size = Vec2(0.9f, 1.1f) * pitch;
    for (int i = 0; i < count; ++i) {
        const Vec2 place{ui::spread(i, count, pitch), 0};
        const std::string letter{match.word()[i]};
        const bool hidden = match.shown()[i] == '_';
        // A space keeps its place in the row but gets no tile, so the words of a phrase stand
        // apart.
        if (letter == " ")
            continue;
        // An empty hollow is for a letter that can still be found. Once the misses are used up, a
        // hidden letter falls through to the tile below.
        if (hidden && match.fault() < stages) {
            ui::paintWell(painter, {place, size}, 0.2f * pitch, sand);
            painter.text("_", place, {.size = 0.8f * pitch, .color = ui::cream.side});
            continue;
        }
        // Red marks a letter that was never found, green a word that is complete, and yellow a
        // letter found in a word that is still open or was lost.
        const Tint tint = hidden ? ui::red : match.shown() == match.word() ? ui::green : ui::yellow;
        ui::paintSlab(painter, {place, size}, 0.2f * pitch, tint, 0.07f * pitch);
        painter.text(letter, place, {.size = 0.85f * pitch, .color = ui::textOn(tint.top)});
    }
}

void paintMisses(Painter& painter, const Match& match) {
    for (int i = 0; i < stages; ++i) {
        const Vec2 place{ui::spread(i, stages, 80), 0};
        painter.circle(place, 33, i < match.fault() ? ui::red.top : sand);
        // The letters stand in the order in which they are stored. `substr` throws if it starts
        // beyond the end of the string, so places without a miss must not get here.
        if (i < match.fault())
            painter.text(match.wrongLetters().substr(i, 1), place, {.size = 44, .color = ui::cream.top});
    }
}

// Shared with the manager, which moves its marker by it; a change of pitch here keeps the marker
// and the row together.
float progressX(int word) {
    return ui::spread(word, wordsInGame, 84);
}

void paintProgress(Painter& painter, const Match& match) {
    for (int word = 0; word < wordsInGame; ++word) {
        const Vec2 place{progressX(word), 0};
        painter.circle(place, 30, ui::ink);
        // `solvers` grows as words end, so places beyond its length are still to be played and
        // stay dark.
        if (word >= std::ssize(match.solvers()))
            continue;
        // An entry of 0 stands for a word that nobody solved: it gets a stone coin with a cross,
        // and any other number a check in that player's colour.
        const int solver = match.solvers()[word];
        ui::paintCoin(painter, place, 30, solver == 0 ? ui::stone : ui::playerTint(solver), 4);
        painter.picture(solver == 0 ? "icons/close" : "icons/check", {place, Vec2(40)}, ui::ink);
    }
}

} // namespace thistlecap::hangman
