/*
 * Builds triangle meshes for filled outlines, either with a crisp smoothed edge or with a wide
 * soft one. Both tidy the points first and paint nothing if fewer than three remain. The vertices
 * then form two rings, an inner one in full ink followed by an outer one of empty pixels, and the
 * quads between them make the fade. Each mesh goes to the pen's batch with its area in pixels.
 */
#include "engine/render/backend/outline.h"
#include "engine/render/backend/shapes.h"

namespace thistlecap::shapes {

void paintPolygon(Pen& pen, std::span<const Vec2> points, Color color) {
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
    // Half a pixel in the units of the points. At a scale of 2 it is 0.25 each way, so the whole
    // fade is one pixel wide.
    const Vec2 halfEdge = 0.5f / scale;
    const Bitmap::Pixel ink = pen.ink(color);
    std::vector<FlatVertex> vertices(2 * tidy.size());
    // These indices count through the tidied points, so the inner ring must come first and in the
    // same order.
    std::vector<std::uint32_t> indices = outline::triangulate(tidy);
    for (std::uint32_t i = 0; i < count; ++i) {
        const Vec2 outwards = outline::mitre(tidy, i) * halfEdge;
        vertices[i] = pen.vertex(tidy[i] / scale - outwards, ink);
        vertices[count + i] = pen.vertex(tidy[i] / scale + outwards, {});
        const std::uint32_t next = (i + 1) % count;
        // Two triangles join this edge to the outer ring. With four points, the last edge gives 3,
        // 0, 4 and 3, 4, 7.
        indices.insert(indices.end(), {i, next, count + next, i, count + next, count + i});
    }
    pen.batch().add(vertices, indices, 0, outline::signedArea(tidy));
}

void paintSoftHull(Pen& pen, std::span<const Vec2> points, Color color, float blur) {
    const std::vector<Vec2> tidy = outline::tidied(points);
    if (tidy.size() < 3)
        return;
    const auto count = static_cast<std::uint32_t>(tidy.size());
    Vec2 centre(0);
    for (const Vec2 point : tidy)
        centre += point / static_cast<float>(count);

    // The core shrinks towards the centre: moving its edges inwards would make the short ones cross.
    const Bitmap::Pixel ink = pen.ink(color);
    std::vector<FlatVertex> vertices(2 * tidy.size());
    std::vector<std::uint32_t> indices;
    indices.reserve(9 * tidy.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        vertices[i] = pen.vertex(moveTowards(tidy[i], centre, blur), ink);
        vertices[count + i] = pen.vertex(tidy[i] + outline::mitre(tidy, i) * blur, {});
        const std::uint32_t next = (i + 1) % count;
        indices.insert(indices.end(), {i, next, count + next, i, count + next, count + i});
        // A fan from point 0 fills the core, which works because the outline is convex. The two
        // edges that touch point 0 are left out, as their triangles would be flat: four points
        // give 0, 1, 2 and 0, 2, 3.
        if (i > 0 && next > 0)
            indices.insert(indices.end(), {0, i, next});
    }
    const Vec2 scale = pen.pixelScale(centre);
    // Here the points were not scaled beforehand, so the area is brought to pixels now.
    pen.batch().add(vertices, indices, 0, outline::signedArea(tidy) * scale.x * scale.y);
}

} // namespace thistlecap::shapes
