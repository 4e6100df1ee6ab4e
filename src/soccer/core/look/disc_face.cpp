/*
 * Paints a disc round its object's origin, from the bottom up: coin, gleam, pale plate, badge.
 */
#include "soccer/core/look/disc_face.h"

#include "ui/paint.h"

namespace thistlecap::soccer {

DiscFace::DiscFace(Tint tint, float radius) : tint(tint), radius(radius), top_(object().child("top")) {}

void DiscFace::draw(Painter& painter) const {
    if (!badge)
        return ui::paintPuck(painter, {0, 0}, radius, tint);

    ui::paintCoin(painter, {0, 0}, radius, tint, 0.15f * radius);
    painter.arc({0, 0}, 0.85f * radius, 0.09f * radius, 108, 162, mix(tint.top, white, 0.65f));
    painter.circle({0, 0}, 0.7f * radius, ui::cream.top);
    // Only the badge turns with the child. The gleam painted above does not, so it keeps its place
    // while the top spins.
    painter.push({0, 0}, eulerAngles(top_->localRotation).z);
    painter.picture(badge, {.size = Vec2(1.28f * radius)});
    painter.pop();
}

} // namespace thistlecap::soccer
