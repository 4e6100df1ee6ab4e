/*
 * Turns a glyph's outline into a bitmap of signed distances. make() maps the contours to texel
 * coordinates and feeds every edge to a Field, which keeps for each texel the least squared
 * distance and the signed crossings just left of it. The sign of a distance is known only after
 * all edges are in, so bitmap() comes last.
 */
#include "engine/render/backend/glyph_field.h"

namespace thistlecap::glyph_field {
namespace {

/// What the edges seen so far tell about each texel. Texel centres lie at whole coordinates.
class Field {
public:
    Field(int width, int height) : width_(width), height_(height), texels_(width * height) {}

    void addEdge(Vec2 from, Vec2 to) {
        // An edge without length would make measure() divide by zero.
        if (from == to)
            return;
        measure(from, to);
        countCrossings(from, to);
    }

    Bitmap bitmap() const {
        Bitmap made(width_, height_);
        for (int y = 0; y < height_; ++y) {
            int winding = 0;
            for (int x = 0; x < width_; ++x) {
                const Texel& texel = texels_[y * width_ + x];
                // The running sum along the row is the winding number at this texel. Any value but
                // 0 counts as inside, so overlapping contours of one direction stay filled.
                winding += texel.crossings;
                const float inwards = std::sqrt(texel.squaredDistance) * (winding != 0 ? 1.f : -1.f);
                // On the outline this gives 128, and 4.5 texels inside it gives 255 * 0.75,
                // rounded to 191. Distances start at `reach` and can only shrink, so the result
                // stays within 0 to 255.
                const auto value =
                    static_cast<std::uint8_t>(std::lround(255 * (0.5f + inwards / (2 * reach))));
                made.at(x, y) = {value, value, value, value};
            }
        }
        return made;
    }

private:
    struct Texel {
        float squaredDistance = reach * reach;
        int crossings = 0; // Of edges between it and its left neighbour, with their sign.
    };

    // The first whole coordinate at or after a place. Used for both ends of a loop, it makes
    // ranges that include their start and exclude their end.
    static int firstFrom(float place, int count) {
        return std::clamp(static_cast<int>(std::ceil(place)), 0, count);
    }

    void measure(Vec2 from, Vec2 to) {
        const Vec2 way = to - from;
        // Scaled so that its dot product with an offset is the fraction of the edge covered;
        // clamping that to 0..1 measures to the nearer end beyond the edge.
        const Vec2 share = way / dot(way, way);
        const Vec2 low = glm::min(from, to) - reach;
        const Vec2 high = glm::max(from, to) + reach;
        const int left = firstFrom(low.x, width_);
        const int right = firstFrom(high.x, width_);
        for (int y = firstFrom(low.y, height_), bottom = firstFrom(high.y, height_); y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const Vec2 offset = Vec2(x, y) - from;
                const Vec2 gap = offset - way * clamp01(dot(offset, share));
                float& nearest = texels_[y * width_ + x].squaredDistance;
                nearest = std::min(nearest, dot(gap, gap));
            }
        }
    }

    void countCrossings(Vec2 from, Vec2 to) {
        const int bottom = firstFrom(std::max(from.y, to.y), height_);
        // The lower bound is included and the upper one is not, so a corner shared by two edges on
        // one row is not counted twice. A level edge covers no row, which also keeps its zero
        // height out of progressBetween().
        for (int y = firstFrom(std::min(from.y, to.y), height_); y < bottom; ++y) {
            const float x = mix(from.x, to.x, progressBetween(from.y, to.y, static_cast<float>(y)));
            // A crossing at x = 2.3 is booked on texel 3, the first one to its right. Edges that
            // run down the bitmap count 1, those that run up count -1.
            texels_[y * width_ + firstFrom(x, width_ - 1)].crossings += to.y > from.y ? 1 : -1;
        }
    }

    int width_;
    int height_;
    std::vector<Texel> texels_;
};

} // namespace

Bitmap make(Font& font, const Font::Glyph& glyph) {
    // Ink 0.5 em wide takes 0.5 * 80 + 18 = 58 texels, with room for the field on both sides.
    const Vec2 size = glm::ceil(glyph.ink.size * texelsPerEm + 2 * reach);
    const Vec2 corner = topLeft(glyph);
    const auto toTexels = [corner](Vec2 point) {
        // Flips y, as fonts count upwards and rows downwards. The half puts texel centres at whole
        // coordinates, so the bitmap's corner lies at (-0.5, -0.5).
        return (point - corner) * Vec2(texelsPerEm, -texelsPerEm) - 0.5f;
    };

    Field field(static_cast<int>(size.x), static_cast<int>(size.y));
    for (const Font::Contour& contour : font.contours(glyph))
        for (std::size_t i = 0; i < contour.size(); ++i)
            field.addEdge(toTexels(contour[i]), toTexels(contour[(i + 1) % contour.size()]));
    return field.bitmap();
}

} // namespace thistlecap::glyph_field
