#pragma once

#include "engine/render/painter.h"

namespace thistlecap::memory_cards {

/// There are this many pictures, each on two cards.
inline constexpr int pairCount = 13;
inline constexpr Vec2 cardSize{186, 186};

/// What one side of a card shows.
struct CardSide {
    Picture picture;
    Color ground = transparent; ///< If transparent, the picture fills the side.
};

/// The face of a value from 1 to `pairCount`.
CardSide getCardFace(int value);
CardSide getCardBack();

/// A card with this side up, about the origin.
void paintCard(Painter& painter, const CardSide& side, Tint edge);
/// The tick on the corner of a matched card.
void paintMarker(Painter& painter, Tint tint);
/// Rays of light about the origin, for behind the result of a lone winner.
void paintShine(Painter& painter);

} // namespace thistlecap::memory_cards
