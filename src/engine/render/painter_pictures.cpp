#include "engine/render/backend/outline.h"
#include "engine/render/backend/pen.h"
#include "engine/render/painter.h"

namespace thistlecap {
namespace {

/// The part of the square from -1 to 1 that a straight fill shows.
Rect filledPart(Fill fill, float amount) {
    const int axis = fill == Fill::FromLeft || fill == Fill::FromRight ? 0 : 1;
    const float startSide = fill == Fill::FromLeft || fill == Fill::FromBottom ? -1.f : 1.f;
    Rect part{{0, 0}, {2, 2}};
    part.size[axis] *= amount;
    part.centre[axis] = startSide * (1 - amount);
    return part;
}

/// Where that square's edge lies at an angle, clockwise from the top.
Vec2 onSquare(float angle) {
    const Vec2 way = direction(90 - angle);
    return way / std::max(std::abs(way.x), std::abs(way.y));
}

/// Smooths the side of a quad that runs from its first corner to its last, as the edge of a huge box.
void smoothLastSide(std::array<FlatVertex, 4>& quad, Vec2 screenPixels) {
    constexpr float hugeHalf = 8192;
    const auto pixelOf = [&](const FlatVertex& vertex) {
        return Vec2(vertex.position) / vertex.position.w * screenPixels / 2.f;
    };
    const Vec2 start = pixelOf(quad.front());
    const Vec2 way = unit(pixelOf(quad.back()) - start);
    for (FlatVertex& vertex : quad) {
        vertex.core = Vec2(hugeHalf);
        vertex.offset.x =
            hugeHalf + vertex.radii.x + 0.5f - std::abs(outline::cross(way, pixelOf(vertex) - start));
    }
}

} // namespace

void Painter::picture(Picture picture, Rect rect, Color color) {
    picturePart(picture, rect, Fill::FromLeft, 1, color);
}

void Painter::picturePart(Picture picture, Rect rect, Fill fill, float amount, Color color) {
    const Bitmap::Pixel ink = pen_.ink(color);
    if (amount <= 0 || ink.a == 0 || !pen_.maySee(rect))
        return;
    const Vec2 pixels = glm::abs(rect.size) * pen_.pixelScale(rect.centre);
    const float area = pixels.x * pixels.y;
    const std::optional<PlacedPicture> placed = area > 0 ? pen_.art().picture(picture, pixels) : std::nullopt;
    if (!placed)
        return;

    // The quad reaches half way into the clear border, which smooths art that touches its own edge.
    const Vec2 reach = 0.5f + 0.5f / placed->texels;
    const auto vertex = [&](Vec2 inSquare) {
        const Vec2 share = inSquare * reach;
        FlatVertex made = pen_.vertex(rect.centre + share * rect.size, ink);
        made.texel = placed->at({0.5f + share.x, 0.5f - share.y});
        made.gain = 1;
        made.bias = 0;
        return made;
    };

    if (amount >= 1 || (fill != Fill::Clockwise && fill != Fill::Anticlockwise)) {
        const std::array corners = cornersOf(filledPart(fill, std::min(amount, 1.f)));
        pen_.quad({vertex(corners[0]), vertex(corners[1]), vertex(corners[2]), vertex(corners[3])},
                  placed->slot.texture, area);
        return;
    }
    const float sense = fill == Fill::Clockwise ? 1.f : -1.f;
    const float end = 360 * amount;
    for (int quarter = 0; 90.f * quarter < end; ++quarter) {
        const auto edge = [&](float angle) {
            return vertex(onSquare(sense * std::min(90.f * quarter + angle, end)));
        };
        std::array quad{vertex({0, 0}), edge(0), edge(45), edge(90)};
        if (90.f * (quarter + 1) > end)
            smoothLastSide(quad, pen_.view().screenPixels);
        pen_.quad(quad, placed->slot.texture, area / 4);
    }
}

} // namespace thistlecap
