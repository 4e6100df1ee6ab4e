/*
 * Builds the board from lofted surfaces: rings of points, joined ring to ring by triangles.
 * bowlContours gives the profile that boardMesh and bowlHull both start from, so the bowl that is
 * seen and the one that stones rest in follow the same curve. boardMesh leaves a rectangular
 * opening in its rim piece and fills it with one tile per slot, placed by slotPlace, while
 * bowlHull stays about its own origin.
 */
#include "board/mancala/shape.h"

#include "board/mancala/rules.h"

namespace thistlecap::mancala {
namespace {

// Each bowl is cut into a tile, and the tiles together make a rectangle. These are half sizes.
constexpr Vec2 pitTile{1, 1.45f};
constexpr Vec2 storeTile{1.15f, 2 * pitTile.y};
constexpr Vec2 allTiles{pitsPerRow * pitTile.x + 2 * storeTile.x, storeTile.y};

constexpr Color plank = rgb(0xE8AE68);
constexpr Color edge = rgb(0xB87838);
constexpr Color wall = rgb(0xA2632E);
constexpr Color hollow = rgb(0x74421F);

/// A level loop: a rectangle of half size `core`, grown by `radius`.
struct Contour {
    Vec2 core;
    float radius;
    float y;
    float slope = 0; ///< How far the surface leans outwards from facing up, in degrees.
    Color color = plank;
};

// Drops triangles with hardly any area. loft yields many of them: at radius 0 the points of a
// corner coincide, and a bowl's core of width 0 puts two corners in one place.
void addTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 corner = mesh.vertices[a].position;
    if (length(cross(mesh.vertices[b].position - corner, mesh.vertices[c].position - corner)) > 1e-5f)
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

/// A surface stretched over contours, which are listed from the inside outwards.
Mesh loft(const std::vector<Contour>& contours, int stepsPerCorner) {
    const std::uint32_t points = 4 * (stepsPerCorner + 1);
    Mesh mesh;
    for (const Contour& contour : contours) {
        const Vec2 lean = direction(contour.slope);
        for (int corner = 0; corner < 4; ++corner) {
            const Vec2 centre = contour.core * Vec2(corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1);
            for (int step = 0; step <= stepsPerCorner; ++step) {
                const Vec2 out = direction(90.f * static_cast<float>(corner * stepsPerCorner + step) /
                                           static_cast<float>(stepsPerCorner));
                const Vec2 point = centre + out * contour.radius;
                mesh.vertices.push_back({.position = {point.x, contour.y, point.y},
                                         .normal = {out.x * lean.y, lean.x, out.y * lean.y},
                                         .color = contour.color});
            }
        }
    }
    // Joins a point to its neighbour and to the same two points one contour further out. next
    // wraps within the ring: with 20 points, 19 goes on to 0 and 39 to 20. This winding faces up
    // when contours run outwards; the reverse order would turn the surface over.
    for (std::uint32_t inner = 0; inner + points < mesh.vertices.size(); ++inner) {
        const std::uint32_t next = inner - inner % points + (inner + 1) % points;
        addTriangle(mesh, inner, next, next + points);
        addTriangle(mesh, inner, next + points, inner + points);
    }
    return mesh;
}

std::vector<Contour> bowlContours(int slot) {
    const Vec2 core{0, bowlStretch(slot)};
    return {{core, 0, -0.62f, 0, hollow},
            {core, 0.6f * bowlRadius, -0.55f, -25, hollow},
            {core, bowlRadius, -0.08f, -60, wall}};
}

} // namespace

Vec3 slotPlace(int slot) {
    const float side = ownerOf(slot) == Turn::PLAYER_1 ? 1 : -1;
    if (isStore(slot))
        return {side * (allTiles.x - storeTile.x), 0, 0};
    // slot % 7 runs from 1 to 6 in either row, which gives x from -5 to 5 in steps of a tile's
    // full width. side flips both axes: slot 1 lies at (-5, -1.45) and slot 8 at (5, 1.45).
    return {side * static_cast<float>(2 * (slot % 7) - 7) * pitTile.x, 0, -side * pitTile.y};
}

float bowlStretch(int slot) {
    return isStore(slot) ? 1.85f : 0.4f;
}

Mesh boardMesh() {
    constexpr int rimSteps = 8;
    constexpr int bowlSteps = 4;
    constexpr float corner = 1;
    const Vec2 core = boardReach - corner;
    Mesh mesh = loft({{allTiles, 0, 0},
                      {core, corner - 0.14f, 0},
                      {core, corner, -0.14f, 60, plank},
                      {core, corner, -0.2f, 70, edge},
                      {core, corner, -boardThickness, 90, edge}},
                     rimSteps);
    for (int slot = 0; slot < slotCount; ++slot) {
        std::vector<Contour> contours = bowlContours(slot);
        // The lip reaches 0.94 across and, in a pit, 1.34 along z, which has to stay inside the
        // half tile of 1 by 1.45.
        contours.push_back({{0, bowlStretch(slot)}, bowlRadius + 0.06f, 0});
        contours.push_back({isStore(slot) ? storeTile : pitTile, 0, 0});
        mesh.append(loft(contours, bowlSteps).moved(slotPlace(slot)));
    }
    // Runs last, since it needs the bowls in board coordinates. An x from -8.6 to 8.6 becomes 0 to
    // 1, and z is flipped.
    for (Mesh::Vertex& vertex : mesh.vertices)
        vertex.uv = 0.5f + Vec2(vertex.position.x, -vertex.position.z) / (2.f * boardReach);
    return mesh;
}

Mesh bowlHull(int slot) {
    constexpr float wallHeight = 12;
    std::vector<Contour> contours = bowlContours(slot);
    contours.push_back({{0, bowlStretch(slot)}, bowlRadius, wallHeight});
    return loft(contours, 2);
}

} // namespace thistlecap::mancala
