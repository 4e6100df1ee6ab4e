#pragma once

#include "engine/render/backend/atlas.h"
#include "engine/render/backend/font.h"
#include "engine/render/backend/still_pictures.h"
#include "engine/render/picture.h"

namespace thistlecap {

/// A picture as it lies in the atlas.
struct PlacedPicture {
    Slot slot;
    Vec2 texels; ///< Its size, without the clear border.

    /// The texture coordinates of a point given in shares of the picture, from its top left.
    Vec3 at(Vec2 share) const { return slot.at(1.f + share * texels); }
};

/// Gives pictures and letters a place in the atlas. A picture is rasterised in a few fixed sizes,
/// and drawn from the one just above its size on the screen.
class ArtCache {
public:
    /// `inMotion` tells that this frame closely follows the last one. Then a picture that changes its
    /// size makes do with a size that is at hand, until it has come to rest.
    void beginFrame(bool inMotion);
    /// Whether a picture that changes its size may make do, as `beginFrame` set it.
    bool inMotion() const { return inMotion_; }
    void setInMotion(bool inMotion) { inMotion_ = inMotion; }

    /// A picture that covers this many pixels; empty if there is nothing to draw.
    std::optional<PlacedPicture> picture(Picture picture, Vec2 pixels);
    Slot glyph(Font& font, const Font::Glyph& glyph);
    Atlas& atlas() { return atlas_; }
    StillPictures& stills() { return stills_; }

private:
    /// A size that is wanted and not rasterised yet.
    struct Wish {
        long firstFrame;
        long lastFrame;
    };

    bool hasSettled(Atlas::Key key);

    Atlas atlas_;
    StillPictures stills_{atlas_};
    std::unordered_map<Atlas::Key, Wish> wishes_;
    long frame_ = 0;
    bool inMotion_ = false;
};

} // namespace thistlecap
