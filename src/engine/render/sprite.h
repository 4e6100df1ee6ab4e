#pragma once

#include "engine/render/drawable.h"

namespace thistlecap {

/// A picture, centred on its object.
class Sprite : public Drawable {
public:
    Sprite(Picture picture, Vec2 size, Color tint = white);
    /// Takes its height from the picture's own shape.
    Sprite(Picture picture, float width, Color tint = white);

    Picture picture;
    Vec2 size;
    Vec2 offset{0}; ///< Where its centre lies.
    float fillAmount = 1;
    Fill fill = Fill::FromLeft;

    void draw(Painter& painter) const override;
};

} // namespace thistlecap
