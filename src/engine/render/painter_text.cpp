/*
 * Paints laid-out text as quads that sample a distance field of each letter, which keeps edges
 * sharp at any size. A text is up to three coats, shadow, outline and fill, that differ in place,
 * colour and swelling and go through the same `paintCoat`. Their order matters, since later coats
 * cover earlier ones.
 */
#include "engine/core/shared.h"
#include "engine/render/backend/glyph_field.h"
#include "engine/render/backend/pen.h"
#include "engine/render/text_layout.h"

namespace thistlecap {
namespace {

// In ems.
constexpr float shadowDrop = 0.06f;
constexpr float outlineWidth = 0.07f;
// The bar under a lone 6 or 9, in ems.
constexpr float dieMarkLength = 0.36f;
constexpr float dieMarkThickness = 0.08f;
constexpr float dieMarkDrop = 0.14f;

/// One coat of paint over all the letters of a text.
struct Coat {
    Vec2 place;
    Color color;
    float swelling; ///< How far beyond the letters' edges it reaches, in ems.
    bool takesTags;
};

void paintCoat(Pen& pen, const TextLayout& layout, const Coat& coat) {
    using namespace glyph_field;
    // Pixels per em in x and y; their geometric mean serves for the edge when the text is
    // stretched.
    const Vec2 scale = pen.pixelScale(coat.place) * layout.fontSize;
    const float pixelsPerEm = std::sqrt(scale.x * scale.y);
    const Bitmap::Pixel ink = pen.ink(coat.color);
    if (ink.a == 0 || pixelsPerEm < 1)
        return;

    // The gain makes the field climb from 0 to 1 within a pixel, about the level of the coat's edge.
    const float edgeLevel = 0.5f - coat.swelling * texelsPerEm / (2 * reach);
    // Level 0.5 is the letter's own edge, and swelling lowers it. If an em had 40 texels and 80
    // pixels, with a reach of 5, a pixel would be a twentieth of the field and the gain 20. The
    // second limit keeps the bias at 0 or below, so that in small text the empty field round a
    // letter does not show as a faint box.
    const float gain = std::max(2 * reach * pixelsPerEm / texelsPerEm, 0.5f / edgeLevel);
    // Room for the swelling and the soft edge, but never past the field's reach, less half a texel
    // for filtering.
    const float margin =
        std::min(coat.swelling + Pen::edgeMargin / pixelsPerEm, (reach - 0.5f) / texelsPerEm);

    Font& font = shared<Font>();
    for (const TextLayout::Character& character : layout.characters) {
        const Font::Glyph& glyph = font.glyph(character.code);
        const Rect area = glyph.ink.grown(margin);
        const Vec2 origin = coat.place + character.position;
        // Characters without ink, such as spaces, are dropped before a slot is asked for.
        if (glyph.ink.size.x <= 0 ||
            !pen.maySee({origin + area.centre * layout.fontSize, area.size * layout.fontSize}))
            continue;
        const Slot slot = pen.art().glyph(font, glyph);
        const bool tagged = coat.takesTags && character.color;
        // A tagged part keeps its own colour but takes the coat's opacity, so that it fades along
        // with the text.
        const Bitmap::Pixel letterInk =
            tagged ? pen.ink(*character.color * white.withAlpha(coat.color.a)) : ink;
        const auto vertex = [&](Vec2 point) {
            FlatVertex made = pen.vertex(origin + point * layout.fontSize, letterInk);
            made.texel = slot.at((point - topLeft(glyph)) * Vec2(texelsPerEm, -texelsPerEm));
            made.gain = gain;
            made.bias = 0.5f - gain * edgeLevel;
            return made;
        };
        const std::array corners = cornersOf(area);
        pen.quad({vertex(corners[0]), vertex(corners[1]), vertex(corners[2]), vertex(corners[3])},
                 slot.texture, area.size.x * area.size.y * scale.x * scale.y);
    }
}

} // namespace

void Painter::text(std::string_view text, Vec2 place, const TextStyle& style) {
    this->text(TextLayout(text, style), place, style);
}

void Painter::text(const TextLayout& layout, Vec2 place, const TextStyle& style) {
    // The shadow swells with the outline, to match the rimmed letters. Coats without colour cost
    // little, as `paintCoat` returns at once for clear ink.
    const float swelling = style.outline.a > 0 ? outlineWidth : 0;
    paintCoat(pen_, layout, {place - Vec2(0, shadowDrop * layout.fontSize), style.shadow, swelling, false});
    paintCoat(pen_, layout, {place, style.outline, swelling, false});
    paintCoat(pen_, layout, {place, style.color, 0, true});
    if (!style.dieMark || layout.characters.size() != 1)
        return;
    const TextLayout::Character& digit = layout.characters.front();
    if (digit.code != U'6' && digit.code != U'9')
        return;
    const Rect ink = shared<Font>().glyph(digit.code).ink;
    // Measured from the bottom of the digit's ink, not from the baseline: at font size 50 the
    // bar's middle lies 7 units below it. Its round ends add the thickness to its length.
    const Vec2 foot =
        place + digit.position + Vec2(ink.centre.x, ink.min().y - dieMarkDrop) * layout.fontSize;
    const Vec2 half(dieMarkLength / 2 * layout.fontSize, 0);
    line(foot - half, foot + half, dieMarkThickness * layout.fontSize, digit.color.value_or(style.color));
}

} // namespace thistlecap
