/*
 * Draws a picture at a size given whole or worked out from a width.
 */
#include "engine/render/sprite.h"

namespace thistlecap {

Sprite::Sprite(Picture picture, Vec2 size, Color tint) : picture(picture), size(size) {
    color = tint;
}

// A 200 by 100 picture at width 50 becomes 50 by 25.
Sprite::Sprite(Picture picture, float width, Color tint)
    : Sprite(picture, picture.size() * (width / picture.size().x), tint) {}

void Sprite::draw(Painter& painter) const {
    painter.picturePart(picture, {offset, size}, fill, fillAmount);
}

} // namespace thistlecap
