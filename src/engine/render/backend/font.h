#pragma once

#include "engine/core/math.h"

#include <unordered_map>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace thistlecap {

/// The one typeface, with every length in ems. Reached through shared<Font>().
class Font {
public:
    struct Glyph {
        unsigned index = 0;
        float advance = 0;
        Rect ink; ///< About its origin on the baseline; of size 0 for a blank.
    };
    using Contour = std::vector<Vec2>;

    static constexpr const char* file = "fonts/Dosis-ExtraBold.otf";

    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const Glyph& glyph(char32_t code);
    float kerning(const Glyph& left, const Glyph& right) const;
    float capHeight() { return glyph(U'H').ink.size.y; }
    /// A glyph's outlines as closed polygons.
    std::vector<Contour> contours(const Glyph& glyph);

private:
    bool load(unsigned index);

    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

} // namespace thistlecap
