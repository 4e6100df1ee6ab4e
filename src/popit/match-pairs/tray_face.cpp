/*
 * Paints a tray from a handful of plain values that the game sets, such as the lid's opening, the
 * glow and the lamps. Drawing changes none of them, so each call shows the state of that moment.
 * Slab, lid and lamps are painted in that order, each over the one before.
 */
#include "popit/match-pairs/tray_face.h"

#include "engine/render/painter.h"
#include "ui/paint.h"
#include "ui/screen.h"

namespace thistlecap::match_pairs {

void TrayFace::draw(Painter& painter) const {
    // A lost tray changes colour here once, and lid and lamps shade themselves from the same body.
    const Tint body = lost ? ui::stone : tint;
    ui::paintSlab(painter, {outwards * 0.38f, extent(3.9f, 3)}, 0.5f, body, 0.14f);
    paintLid(painter, body);
    paintLamps(painter, body);
}

void TrayFace::paintLid(Painter& painter, Tint body) const {
    constexpr float seatRadius = 0.66f;
    ui::paintWell(painter, {.size = extent(3.4f, 1.8f)}, 0.4f, mix(body.side, ui::ink, 0.55f));
    for (const int index : {0, 1})
        painter.ring(seat(index), seatRadius, 0.06f, body.top.withAlpha(0.6f));
    if (glows) {
        const float beat = 0.04f * std::sin(8 * gameTime().sinceLoad);
        painter.glow(seat(0), Vec2(0.9f), body.light(), body.light().withAlpha(0));
        painter.ring(seat(1), seatRadius + beat, 0.09f, ui::cream.top);
    }
    // The hole grows with lidOpening: at 0.5 it is 1.6 by 1.6, and at 1 it is 3.2 by 1.6.
    if (lidOpening > 0)
        painter.box({.size = extent(3.2f * lidOpening, 1.6f)}, 0.3f * lidOpening, rgb(0x0B0720));
    if (mismatch > 0) {
        // mismatch is also the opacity, so frame and cross fade as the tray tweens it from 1 to 0.
        const Color alarm = rgb(0xFF2438, mismatch);
        painter.boxOutline({.size = extent(3.4f, 1.8f)}, 0.4f, 0.14f, alarm);
        for (const Vec2 arm : {Vec2(0.55f), Vec2(0.55f, -0.55f)})
            painter.line(seat(1) - arm, seat(1) + arm, 0.24f, alarm);
    }
}

void TrayFace::paintLamps(Painter& painter, Tint body) const {
    for (int lamp = 0; lamp < pairsToWin; ++lamp) {
        const Vec2 place = outwards * 1.38f + along() * ui::spread(lamp, pairsToWin, 0.57f);
        // Painted for unlit lamps too, so the row shows how many pairs are still wanted.
        painter.circle(place, 0.24f, mix(body.side, ui::ink, 0.45f));
        if (!lamps[lamp])
            continue;
        painter.glow(place, Vec2(0.42f), white, white.withAlpha(0));
        painter.circle(place, 0.2f, ui::cream.top);
    }
}

} // namespace thistlecap::match_pairs
