#pragma once

#include "ui/theme.h"

// The shapes that things are made of. Each works in any units, on a canvas or in the world.
namespace thistlecap::ui {

/// A rounded block: its top face is `face`, with a side `depth` below that and a soft shadow.
void paintSlab(Painter& painter, Rect face, float cornerRadius, Tint tint, float depth);
/// A slab with a highlight along its top, as buttons have.
void paintGlossySlab(Painter& painter, Rect face, float cornerRadius, Tint tint, float depth);
/// A round block with its side and shadow.
void paintCoin(Painter& painter, Vec2 centre, float radius, Tint tint, float depth);
/// A round playing piece: a coin with a ring and a highlight.
void paintPuck(Painter& painter, Vec2 centre, float radius, Tint tint);
/// One block made of two or more joined unit squares, given by their centres.
void paintTiles(Painter& painter, std::span<const Vec2> cells, Tint tint);
/// A hollow in a surface, whose upper wall lies in shadow.
void paintWell(Painter& painter, Rect rect, float cornerRadius, Color color = ink);
/// A play field of the colour `surface`, inside a raised rim.
void paintTable(Painter& painter, Rect field, float rimWidth, Color surface, Tint rim = cream);
/// The rim round a camera's window of this size, in stage units. Returns the place for a gauge on its top.
Rect paintWindowRim(Painter& painter, Vec2 size, Tint tint);
/// A round-ended track, filled from the left to `amount`, 0..1.
void paintBar(Painter& painter, Rect rect, float amount, Color fill, Color track = ink);

} // namespace thistlecap::ui
