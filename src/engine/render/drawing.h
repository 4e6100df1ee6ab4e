#pragma once

#include "engine/render/drawable.h"

#include <functional>

namespace thistlecap {

/// Paints with a function, which must not change the game: frames may run without being drawn.
class Drawing : public Drawable {
public:
    explicit Drawing(std::function<void(Painter&)> paint, int drawOrder = 0) : paint(std::move(paint)) {
        order = drawOrder;
    }

    std::function<void(Painter&)> paint;

    void draw(Painter& painter) const override {
        if (paint)
            paint(painter);
    }
};

} // namespace thistlecap
