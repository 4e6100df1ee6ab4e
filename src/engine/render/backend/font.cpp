/*
 * Reads one typeface through FreeType and turns its glyphs into measures and polygons. FreeType
 * holds one loaded glyph per face, so glyph() and contours() each call load() first and then read
 * the result out of the face. glyph() keeps what it measured in a map, while contours() walks the
 * outline anew at each call, with four callbacks that append to a list of contours. All numbers
 * come unscaled in font units and are divided by the units per em on the way out.
 */
#include "engine/render/backend/font.h"

#include "engine/core/log.h"
#include "engine/platform/assets.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace thistlecap {
namespace {

constexpr int curveSteps = 8;

using Contours = std::vector<Font::Contour>;

Vec2 toVec(const FT_Vector* point) {
    return {point->x, point->y};
}
Font::Contour& lastContour(void* contours) {
    return static_cast<Contours*>(contours)->back();
}

// Repeated mixing (de Casteljau) gives the point at each step. The start is copied first, because
// push_back changes what back() means and may move the storage. The start itself is not added
// again, and the last step has t = 1, which lands on the end.
void addCubic(Font::Contour& contour, Vec2 first, Vec2 second, Vec2 end) {
    const Vec2 start = contour.back();
    for (int step = 1; step <= curveSteps; ++step) {
        const float t = static_cast<float>(step) / curveSteps;
        const Vec2 middle = mix(first, second, t);
        contour.push_back(mix(mix(mix(start, first, t), middle, t), mix(middle, mix(second, end, t), t), t));
    }
}

// Opens a new contour, which the other callbacks then extend through lastContour(). Returning 0
// tells FreeType to go on.
int moveTo(const FT_Vector* to, void* contours) {
    static_cast<Contours*>(contours)->push_back({toVec(to)});
    return 0;
}

int lineTo(const FT_Vector* to, void* contours) {
    lastContour(contours).push_back(toVec(to));
    return 0;
}

int conicTo(const FT_Vector* control, const FT_Vector* to, void* contours) {
    Font::Contour& contour = lastContour(contours);
    // A quadratic curve equals a cubic one whose controls lie two thirds of the way from each end
    // to the single control. From 0 by 3 to 6, these are 2 and 4.
    addCubic(contour, mix(contour.back(), toVec(control), 2.f / 3), mix(toVec(to), toVec(control), 2.f / 3),
             toVec(to));
    return 0;
}

int cubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* contours) {
    addCubic(lastContour(contours), toVec(first), toVec(second), toVec(to));
    return 0;
}

} // namespace

Font::Font() {
    // A failure is logged rather than thrown; without a face, load() then returns false.
    if (FT_Init_FreeType(&library_) != 0 || FT_New_Face(library_, assetPath(file).c_str(), 0, &face_) != 0)
        log::error("missing asset {}", file);
}

Font::~Font() {
    // This also releases the faces that were opened from the library.
    FT_Done_FreeType(library_);
}

bool Font::load(unsigned index) {
    return face_ && FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE) == 0;
}

const Font::Glyph& Font::glyph(char32_t code) {
    // The entry is made before anything is looked up, so a missing character is warned of once and
    // control characters stay blank with no advance. References handed out stay valid as the map
    // grows, since an unordered_map does not move its elements.
    const auto [entry, isNew] = glyphs_.try_emplace(code);
    Glyph& glyph = entry->second;
    if (!isNew || code < U' ')
        return glyph;
    glyph.index = FT_Get_Char_Index(face_, code);
    if (glyph.index == 0)
        log::warning("the font has no character U+{:04X}", static_cast<unsigned>(code));
    if (load(glyph.index)) {
        const FT_Glyph_Metrics& metrics = face_->glyph->metrics;
        const float em = face_->units_per_EM;
        const Vec2 size = Vec2(metrics.width, metrics.height) / em;
        const Vec2 topLeft = Vec2(metrics.horiBearingX, metrics.horiBearingY) / em;
        glyph.advance = static_cast<float>(metrics.horiAdvance) / em;
        // The bearings give the top left corner with y upwards, so the centre is half a width
        // right and half a height down: corner (0.1, 0.7) and size (0.4, 0.6) give (0.3, 0.4).
        glyph.ink = {topLeft + size * Vec2(0.5f, -0.5f), size};
    }
    return glyph;
}

float Font::kerning(const Glyph& left, const Glyph& right) const {
    FT_Vector shift{};
    if (FT_Get_Kerning(face_, left.index, right.index, FT_KERNING_UNSCALED, &shift) != 0)
        return 0;
    return static_cast<float>(shift.x) / face_->units_per_EM;
}

std::vector<Font::Contour> Font::contours(const Glyph& glyph) {
    Contours found;
    if (!load(glyph.index))
        return found;
    const FT_Outline_Funcs steps{moveTo, lineTo, conicTo, cubicTo, 0, 0};
    FT_Outline_Decompose(&face_->glyph->outline, &steps, &found);
    for (Contour& contour : found)
        for (Vec2& point : contour)
            point /= face_->units_per_EM;
    return found;
}

} // namespace thistlecap
