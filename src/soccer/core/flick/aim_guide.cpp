/*
 * Paints the aim of a flick from the pull, look and team aim that its owner sets. One stretch
 * value, taken from the capped pull, sizes both ring and arrow, so they stop growing at the
 * longest useful pull.
 */
#include "soccer/core/flick/aim_guide.h"

#include "ui/theme.h"

#include <array>

namespace thistlecap::soccer {
namespace {

constexpr Color withinReach = rgb(0xA6FF5C);
constexpr Color overstretched = rgb(0xFF4045);

/// Grows fast at first and then less, like a band that stiffens: about 1 to 2.9.
float stretchOf(Pull pull) {
    // Adding 1 keeps the logarithm at zero or above, even for no pull: a pull of 3 gives log2(2.5)
    // * 2.2, about 2.9.
    return std::log2(pull.safeDistance() / 2 + 1) * 2.2f;
}

} // namespace

void AimGuide::draw(Painter& painter) const {
    const float stretch = stretchOf(pull);
    const float inner = look.pieceRadius + 0.06f;
    const float outer = inner + stretch * 0.68f;
    // A ring is given by its middle radius and its width, so this fills the space from inner to
    // outer.
    painter.ring({0, 0}, (inner + outer) / 2, outer - inner, look.color.withAlpha(0.18f));
    painter.ring({0, 0}, outer, 0.08f, look.color.withAlpha(0.7f));

    const float tip = inner + 0.35f + stretch * 0.8f;
    // From here to the pop, +x is the way of the shot and the finger's side is -x.
    painter.push({0, 0}, angleOf(pull.heading()));
    paintBand(painter);
    paintDots(painter, tip);
    paintArrow(painter, tip);
    painter.pop();
}

void AimGuide::paintBand(Painter& painter) const {
    // The knot stays outside the piece on a short pull, and stops at 3 units when the finger goes
    // farther.
    const Vec2 knot{-std::max(pull.safeDistance(), look.pieceRadius + 0.3f), 0};
    const float thickness = mix(0.2f, 0.11f, pull.safeDistance() / Pull::maxDistance);
    // The two angles lie 55 degrees either side of -x, so the band's halves mirror each other.
    for (const float angle : {125.f, 235.f})
        painter.line(direction(angle) * (look.pieceRadius + 0.05f), knot, thickness,
                     look.color.withAlpha(0.85f));
    painter.circle(knot, 0.28f, look.color);
}

void AimGuide::paintArrow(Painter& painter, float tip) const {
    const float tail = look.pieceRadius + 0.2f;
    const float neck = tip - 0.72f;
    const std::array<Vec2, 7> outline{{{tail, 0.15f},
                                       {neck, 0.24f},
                                       {neck, 0.56f},
                                       {tip, 0},
                                       {neck, -0.56f},
                                       {neck, -0.24f},
                                       {tail, -0.15f}}};
    // The outline goes first, so that the fill covers the inner half of its stroke.
    painter.polyline(outline, 0.2f, ui::ink, true);
    painter.polygon(outline, pull.overstretched() ? overstretched : withinReach);
}

void AimGuide::paintDots(Painter& painter, float from) const {
    constexpr float spacing = 0.6f;
    constexpr float dotsPerSize = 2.6f;
    // A team aim of 0 gives 3.9, so three dots; an aim of 5 gives 9.1, so nine.
    const float dots = (teamAim / 2.5f + 1.5f) * dotsPerSize;
    for (float dot = 1; dot <= dots; ++dot) {
        const float nearness = 1 - dot / dots;
        painter.circle({from + dot * spacing, 0}, mix(0.08f, 0.15f, nearness),
                       look.color.withAlpha(mix(0.55f, 1.f, nearness)));
    }
}

} // namespace thistlecap::soccer
