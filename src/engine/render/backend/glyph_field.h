#pragma once

#include "engine/render/backend/bitmap.h"
#include "engine/render/backend/font.h"

/// A glyph is kept as its distance field, from which one bitmap gives sharp edges at any size and angle.
namespace thistlecap::glyph_field {

inline constexpr float texelsPerEm = 80;
/// How far the field reaches from the outline, in texels: it is 0 this far outside, and 1 this far inside.
inline constexpr float reach = 9;

/// The place of a field's top left corner about the glyph's origin, in ems.
inline Vec2 topLeft(const Font::Glyph& glyph) {
    const Rect area = glyph.ink.grown(reach / texelsPerEm);
    return {area.min().x, area.max().y};
}

Bitmap make(Font& font, const Font::Glyph& glyph);

} // namespace thistlecap::glyph_field
