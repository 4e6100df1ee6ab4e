#pragma once

#include "engine/render/drawable.h"

#include <cstdint>
#include <string_view>

namespace thistlecap {

/// Marks an object whose look, with all below it, stays the same from frame to frame: it is painted
/// once into a picture of its own, and then drawn as that picture in one quad. In the world, it lies
/// among the rest by its own order, and what it holds by theirs.
///
/// Moving, turning or fading the object costs nothing. A new size on the screen paints it anew once
/// the size has come to rest, and a new shape of the screen at once. A change below it shows only after
/// `repaint`. Masks below it cut nothing.
class Still : public Drawable {
public:
    /// Stills of one name show one picture, for a look that many scenes share: the first one paints it.
    explicit Still(std::string_view sharedName = {});

    /// Paints it anew in the next frame.
    void repaint() { ++version_; }
    long version() const { return version_; }
    /// Tells its picture apart from all others, even from those of stills that come after it is gone.
    std::uint64_t identity() const { return identity_; }

    void draw(Painter& painter) const override;

private:
    std::uint64_t identity_;
    long version_ = 0;
};

} // namespace thistlecap
