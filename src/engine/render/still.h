#pragma once

#include "engine/render/drawable.h"

namespace thistlecap {

/// Marks an object whose look, with all below it, stays the same from frame to frame: it is painted
/// once into a picture of its own, and then drawn as that picture in one quad. In the world, it lies
/// among the rest by its own order, and what it holds by theirs.
///
/// Moving, turning or fading the object costs nothing. A new size on the screen paints it anew once
/// the size has come to rest. A change below it shows only after `repaint`.
class Still : public Drawable {
public:
    Still();

    /// Paints it anew in the next frame.
    void repaint() { ++version_; }
    long version() const { return version_; }
    /// Tells this one apart from all others, even those that come after it is gone.
    long serial() const { return serial_; }

    void draw(Painter& painter) const override;

private:
    long serial_;
    long version_ = 0;
};

} // namespace thistlecap
