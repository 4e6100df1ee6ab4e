/*
 * Names the pieces and models them in code. Each piece is put together from lathed, extruded and
 * round parts with y pointing up and the foot at 0, then laid over so that its height runs along
 * z. The finished meshes are kept by signed piece, so the two colours of a kind are built
 * separately, each on first use. The lookups at the end all index by kind and need a real piece.
 */
#include "board/chess/view/piece_art.h"

#include "board/chess/view/palette.h"
#include "engine/core/shared.h"

#include <array>
#include <map>

namespace thistlecap::chess {
namespace {

using Profile = std::vector<Vec2>;

// The mark is for small details that must stand out from the body: the knight's eyes and the
// bishop's slit.
struct Paint {
    Color body;
    Color trim;
    Color mark;
};

constexpr int roundness = 14;

/// A weighted foot of that radius, and above it the given (radius, height) points.
Mesh turnedBody(float radius, const Profile& above, const Paint& paint) {
    // The foot ends 0.12 inside its radius at height 0.19, so the points above should start no
    // lower. With radius 0.36 it ends at 0.24.
    Profile profile = {
        {radius, 0}, {radius - 0.01f, 0.11f}, {radius - 0.06f, 0.17f}, {radius - 0.12f, 0.19f}};
    profile.insert(profile.end(), above.begin(), above.end());
    return Mesh::lathe(profile, roundness).colored(paint.body);
}

Mesh collar(float radius, float height, const Paint& paint) {
    // The profile runs in to radius 0, which closes the top. A collar can therefore serve as a lid
    // as well as a ring.
    const Profile profile = {{radius - 0.01f, -0.04f}, {radius, 0.01f}, {radius - 0.03f, 0.04f}, {0, 0.05f}};
    return Mesh::lathe(profile, roundness).moved({0, height, 0}).colored(paint.trim);
}

Mesh bead(float radius, Vec3 place, Color color) {
    constexpr float small = 0.1f;
    // Small beads get by with less detail: the knight's eyes, at 0.04, use 6, and the pawn's head,
    // at 0.175, uses 12.
    return Mesh::sphere(radius, radius < small ? 6 : 12).moved(place).colored(color);
}

/// A small block with a rounded face, at less than half the triangles of a rounded box.
Mesh block(Vec3 size) {
    constexpr float bevel = 0.025f;
    const Vec2 half = Vec2(size) / 2.f;
    return Mesh::extruded({-half, {half.x, -half.y}, half, {-half.x, half.y}}, size.z, bevel);
}

/// Copies of a part all the way round the piece.
Mesh ringOf(int count, const Mesh& part) {
    Mesh ring;
    // The copies turn about the y axis, so the part must already stand away from it or they would
    // all share one spot. Five copies stand 72 degrees apart.
    for (int i = 0; i < count; ++i)
        ring.append(part.turned({0, 360.f * static_cast<float>(i) / static_cast<float>(count), 0}));
    return ring;
}

Mesh pawnMesh(const Paint& paint) {
    Mesh mesh = turnedBody(0.30f, {{0.13f, 0.30f}, {0.10f, 0.48f}}, paint);
    mesh.append(collar(0.19f, 0.48f, paint));
    return mesh.append(bead(0.175f, {0, 0.66f, 0}, paint.body));
}

Mesh rookMesh(const Paint& paint) {
    // The last points turn inwards and go down again, from 0.86 to 0.80, which leaves a well in
    // the top. The collar at 0.78 is its floor.
    const Profile tower = {{0.22f, 0.30f}, {0.20f, 0.64f}, {0.30f, 0.72f},
                           {0.30f, 0.86f}, {0.19f, 0.86f}, {0.19f, 0.80f}};
    Mesh mesh = turnedBody(0.36f, tower, paint);
    mesh.append(collar(0.27f, 0.60f, paint));
    mesh.append(collar(0.20f, 0.78f, paint));
    // The quarter turn makes the block's 0.17 depth its height, so it reaches from about 0.815 to
    // 0.985 and stands on the rim at 0.86.
    const Mesh battlement = block({0.19f, 0.11f, 0.17f}).turned({90, 0, 0}).moved({0, 0.90f, 0.24f});
    return mesh.append(ringOf(5, battlement.colored(paint.body)));
}

Mesh knightMesh(const Paint& paint) {
    // Unlike the other profiles here, these two are closed outlines seen from the side, with the
    // nose towards negative x.
    const Profile head = {{0.21f, 0.20f},  {0.26f, 0.48f},  {0.25f, 0.72f},  {0.17f, 0.92f},
                          {0.04f, 1.02f},  {-0.05f, 1.16f}, {-0.11f, 1.00f}, {-0.22f, 0.91f},
                          {-0.41f, 0.68f}, {-0.40f, 0.58f}, {-0.31f, 0.53f}, {-0.22f, 0.59f},
                          {-0.05f, 0.63f}, {-0.17f, 0.42f}, {-0.22f, 0.20f}};
    const Profile mane = {{0.15f, 0.26f}, {0.30f, 0.26f}, {0.36f, 0.50f}, {0.35f, 0.76f},
                          {0.25f, 0.99f}, {0.08f, 1.10f}, {0.02f, 0.95f}};
    constexpr float thickness = 0.27f;
    Mesh horse = Mesh::extruded(head, thickness, 0.05f).colored(paint.body);
    // The mane is thinner than the head, so it shows only where its outline reaches past the
    // head's.
    horse.append(Mesh::extruded(mane, 0.11f, 0.02f).colored(paint.trim));
    // Each eye is centred 0.015 inside the cheek and has a radius of 0.04, so 0.025 of it stands
    // out.
    for (float side : {-1.f, 1.f})
        horse.append(bead(0.04f, {-0.11f, 0.84f, side * (thickness / 2 - 0.015f)}, paint.mark));

    // It leans back from the viewer, who looks from above and would otherwise see little but its mane.
    Mesh mesh = turnedBody(0.36f, {{0, 0.19f}}, paint);
    mesh.append(collar(0.28f, 0.21f, paint));
    return mesh.append(horse.turned({14, 0, 0}).moved({0, 0, -0.08f}));
}

Mesh bishopMesh(const Paint& paint) {
    const Profile mitre = {{0.15f, 0.32f}, {0.10f, 0.58f}, {0.18f, 0.66f}, {0.215f, 0.76f},
                           {0.20f, 0.87f}, {0.13f, 1.01f}, {0.02f, 1.14f}};
    Mesh mesh = turnedBody(0.35f, mitre, paint);
    mesh.append(collar(0.23f, 0.57f, paint));
    // Nothing is cut out of the mitre. The slit is a thin bar in the mark colour, tilted and set
    // into the surface.
    const Mesh slit = Mesh::box({0.04f, 0.19f, 0.1f}).turned({24, 0, 0}).turned({0, 0, -25});
    mesh.append(slit.moved({0.04f, 0.92f, -0.13f}).colored(paint.mark));
    return mesh.append(bead(0.065f, {0, 1.16f, 0}, paint.trim));
}

Mesh queenMesh(const Paint& paint) {
    const Profile crown = {{0.17f, 0.36f}, {0.12f, 0.72f}, {0.16f, 0.88f}, {0.28f, 1.10f},
                           {0.17f, 1.08f}, {0.10f, 1.16f}, {0, 1.19f}};
    Mesh mesh = turnedBody(0.38f, crown, paint);
    mesh.append(collar(0.25f, 0.68f, paint));
    // The seven beads sit just inside the widest part of the crown, which is 0.28 at height 1.10.
    mesh.append(ringOf(7, bead(0.055f, {0, 1.13f, 0.26f}, paint.trim)));
    return mesh.append(bead(0.08f, {0, 1.25f, 0}, paint.trim));
}

Mesh kingMesh(const Paint& paint) {
    const Profile crown = {{0.18f, 0.36f}, {0.14f, 0.72f}, {0.19f, 0.86f}, {0.26f, 1.00f},
                           {0.25f, 1.07f}, {0.16f, 1.13f}, {0, 1.15f}};
    Mesh mesh = turnedBody(0.38f, crown, paint);
    mesh.append(collar(0.27f, 0.68f, paint));
    Mesh cross = block({0.11f, 0.38f, 0.1f}).moved({0, 0.16f, 0});
    cross.append(block({0.32f, 0.11f, 0.1f}).moved({0, 0.2f, 0}));
    // The cross is tilted before it is moved up, so it pivots about its foot. That foot ends a
    // little below the crown's top at 1.15, which hides the joint.
    return mesh.append(cross.turned({14, 0, 0}).moved({0, 1.12f, 0}).colored(paint.trim));
}

/// Each mesh is made once for the application.
struct PieceMeshes {
    std::map<Piece, SharedMesh> made;
};

} // namespace

std::string pieceName(Piece piece) {
    constexpr std::array names = {"Pawn", "Rook", "Knight", "Bishop", "Queen", "King"};
    // The names follow the order of the piece constants. A black knight is -3, its kind is 3, and
    // index 2 gives "BlackKnight". An empty square would give index -1.
    return std::string(piece > 0 ? "White" : "Black") + names[kindOf(piece) - pawn];
}

Picture piecePicture(Piece piece) {
    constexpr std::array files = {"pawn", "rook", "knight", "bishop", "queen", "king"};
    return std::string(piece > 0 ? "chess/white-" : "chess/black-") + files[kindOf(piece) - pawn];
}

SharedMesh pieceMesh(Piece piece) {
    // Must keep the order of the piece constants too, or a piece would get another's shape.
    constexpr std::array makers = {pawnMesh, rookMesh, knightMesh, bishopMesh, queenMesh, kingMesh};
    constexpr Paint whitePaint{whiteArmy.top, whiteTrim, rgb(0x3A2A4A)};
    constexpr Paint blackPaint{blackArmy.top, blackTrim, rgb(0xD9C6FF)};

    auto& made = shared<PieceMeshes>().made;
    if (!made.contains(piece)) {
        const Mesh upright = makers[kindOf(piece) - pawn](piece > 0 ? whitePaint : blackPaint);
        // Laying the mesh over here, once, matches the lift along z and the touch area, which
        // takes the piece's height from the z size of its bounds.
        made.emplace(piece, upright.turned({-90, 0, 0}));
    }
    return made.at(piece);
}

} // namespace thistlecap::chess
