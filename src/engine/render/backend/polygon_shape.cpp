#include "engine/render/backend/outline.h"
#include "engine/render/backend/shapes.h"

namespace thistlecap::shapes {

void paintPolygon(Pen& pen, std::span<const Vec2> points, Color color, float blur) {
    if (points.size() < 3 || color.a <= 0)
        return;
    // Mitres are found in pixels, so that the edge is equally wide all round under an uneven scale.
    const Vec2 scale = pen.pixelScale(points.front());
    std::vector<Vec2> scaled(points.begin(), points.end());
    for (Vec2& point : scaled)
        point *= scale;
    const std::vector<Vec2> tidy = outline::tidied(scaled);
    if (tidy.size() < 3)
        return;

    const auto count = static_cast<std::uint32_t>(tidy.size());
    const Vec2 halfEdge = glm::max(Vec2(blur), 1.f / scale) / 2.f;
    const Bitmap::Pixel ink = pen.ink(color);
    std::vector<FlatVertex> vertices(2 * tidy.size());
    std::vector<std::uint32_t> indices = outline::triangulate(tidy);
    for (std::uint32_t i = 0; i < count; ++i) {
        const Vec2 outwards = outline::mitre(tidy, i) * halfEdge;
        vertices[i] = pen.vertex(tidy[i] / scale - outwards, ink);
        vertices[count + i] = pen.vertex(tidy[i] / scale + outwards, {});
        const std::uint32_t next = (i + 1) % count;
        indices.insert(indices.end(), {i, next, count + next, i, count + next, count + i});
    }
    pen.batch().add(vertices, indices, 0, outline::signedArea(tidy));
}

} // namespace thistlecap::shapes
