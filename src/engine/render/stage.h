#pragma once

#include "engine/core/math.h"
#include "engine/core/shared.h"

namespace thistlecap {

/// The screen in stage units: the origin at its centre, y up, and 1920 by 1080 always wholly visible.
struct Stage {
    static constexpr Vec2 design{1920, 1080};

    Vec2 pixels{1280, 720}; ///< The size of the window.
    Vec2 size = design;     ///< All that is visible: `design`, or more in one direction.

    void resize(int width, int height) {
        pixels = {std::max(width, 1), std::max(height, 1)};
        size = pixels / pixelsPerUnit();
    }

    float pixelsPerUnit() const { return std::min(pixels.x / design.x, pixels.y / design.y); }
    /// Converts from and to window pixels, which count from the top left.
    Vec2 fromPixels(Vec2 pixel) const { return (pixel - pixels / 2.f) * Vec2(1, -1) / pixelsPerUnit(); }
    Vec2 toPixels(Vec2 point) const { return point * Vec2(1, -1) * pixelsPerUnit() + pixels / 2.f; }
};

inline Stage& stage() {
    return shared<Stage>();
}

} // namespace thistlecap
