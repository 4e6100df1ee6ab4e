/*
 * Makes the shapes and colours of the board and pieces, and maps squares to places in the scene.
 * The meshes, the pieces and the piles all measure from `boardTop` and from a board centred on the
 * origin, so a change to either shifts them together. `SquareScreenPosition` is the base of the
 * mapping: the squares' mesh is built on it and pieces are placed by it, which keeps them aligned.
 */
#include "board/checkers/view/art.h"

#include "engine/render/light.h"
#include "engine/render/model.h"
#include "ui/paint.h"
#include "ui/screen.h"

namespace thistlecap::checkers {
namespace {

constexpr float halfBoard = boardSize / 2.f;
constexpr float rimWidth = 0.42f;
constexpr float rimRise = 0.1f;
constexpr float boardDepth = 0.42f;
// The rim ends at 4 + 0.42 = 4.42 from the centre. A coaster of radius 0.58 at 5.25 begins at
// 4.67, which leaves a gap of 0.25.
constexpr float pileDistance = 5.25f;

constexpr Color maple = rgb(0xFBE3B6);
constexpr Color walnut = rgb(0xBC7440);
constexpr Color rimWood = rgb(0xE39F55);

/// The rim as one closed moulding: rings of rounded squares, from the foot outside to the squares inside.
Mesh rimMesh() {
    struct Ring {
        float reach; // Beyond the squares.
        float y;
        Vec2 normal; // Outwards and up.
    };
    constexpr float top = boardTop + rimRise;
    // The order runs from the outer foot over the top and inwards, and the triangles join each
    // ring to the next. The last ring lies 0.02 below the squares' surface, so no gap shows at
    // their edge.
    constexpr std::array<Ring, 5> rings{{{rimWidth, boardTop - boardDepth, {0.9f, -0.4f}},
                                         {rimWidth, top - 0.1f, {1, 0}},
                                         {rimWidth - 0.1f, top, {0.1f, 1}},
                                         {0.07f, top, {0, 1}},
                                         {0, boardTop - 0.02f, {-1, 0.1f}}}};
    constexpr int cornerPoints = 5;
    constexpr std::uint32_t around = 4 * cornerPoints;
    Mesh mesh;
    for (const Ring& ring : rings)
        for (int corner = 0; corner < 4; ++corner)
            for (int point = 0; point < cornerPoints; ++point) {
                const float start = 90.f * static_cast<float>(corner);
                const Vec2 out = direction(start + 90.f * static_cast<float>(point) / (cornerPoints - 1));
                // Each corner is an arc of radius `reach` about a corner of the squares. At reach
                // 0 its five points fall together, so the inner edge is square while the outer one
                // is round.
                const Vec2 place = rotated(Vec2(halfBoard), start) + out * ring.reach;
                const Vec3 normal{out.x * ring.normal.x, ring.normal.y, out.y * ring.normal.x};
                mesh.vertices.push_back({{place.x, ring.y, place.y}, unit(normal)});
            }
    for (std::uint32_t here = 0; here < around * (rings.size() - 1); ++here) {
        // Steps to the next point and wraps within the same ring of 20: point 18 leads to 19, 19
        // back to 0, and 39 back to 20.
        const std::uint32_t next = here - here % around + (here + 1) % around;
        mesh.indices.insert(mesh.indices.end(),
                            {here, here + around, next, next, here + around, next + around});
    }
    return mesh;
}

/// The squares as bare quads, each shaded a little towards one edge, like inlaid wood.
Mesh squaresMesh() {
    Mesh mesh;
    for (int id = 0; id < boardSize * boardSize; ++id) {
        const Position square = Position::ofSquare(id);
        const Color wood = square.isDark() ? walnut : maple;
        // Every square has four vertices of its own, so neighbours can differ in colour along a
        // shared edge.
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (Vec3 corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1)}) {
            // Only the two corners at the lower z are darkened, and the shade fades across the
            // square from there.
            const Color shaded = mix(wood, ui::wood.side, corner.z < 0 ? 0.22f : 0);
            mesh.vertices.push_back(
                {.position = SquareScreenPosition(square) + corner / 2.f, .color = shaded});
        }
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    return mesh;
}

} // namespace

// Y is turned round, because rows count away from +z. Square (0, 0) lies at x -3.5, z 3.5, and (7,
// 7) at x 3.5, z -3.5.
Vec3 SquareScreenPosition(Position square) {
    return {0.5f - halfBoard + static_cast<float>(square.X), boardTop,
            halfBoard - 0.5f - static_cast<float>(square.Y)};
}

// The piece's mesh is centred on its own middle, so it is raised by half its height, 0.13, to rest
// on the surface.
Vec3 CheckerScreenPosition(Position square) {
    return SquareScreenPosition(square) + Vec3(0, pieceHeight / 2, 0);
}

Vec3 pileOf(CheckerColor side) {
    return {side == CheckerColor::White ? -pileDistance : pileDistance, boardTop, -1.2f};
}

Tint tintOf(UserColor look) {
    return look == UserColor::White ? ui::cream : Tint{rgb(0x40356E), rgb(0x1D1740)};
}

Mesh pieceMesh() {
    constexpr float top = pieceHeight / 2;
    constexpr float dish = top - 0.06f;
    // The outline gives radius and height from the bottom edge, up the side, over the raised lip
    // and down to the middle of the dish.
    Mesh mesh = Mesh::lathe(
        {{0.41f, -top}, {0.41f, top - 0.06f}, {0.36f, top}, {0.29f, top}, {0.24f, dish}, {0, dish}}, 16);
    for (Mesh::Vertex& vertex : mesh.vertices) {
        // The heights are compared exactly, so `dish` must stay the very value used in the
        // outline. The radius test leaves out the centre of the dish, and the shade fades towards
        // it.
        const bool inGroove =
            vertex.position.y == dish && length(Vec2(vertex.position.x, vertex.position.z)) > 0.1f;
        if (inGroove || vertex.position.y == -top)
            vertex.color = rgb(0xD2C6BC);
    }
    return mesh;
}

void paintSample(Painter& painter, float radius, UserColor look) {
    ui::paintPuck(painter, {0, 0}, radius, tintOf(look));
    if (look == UserColor::White)
        painter.ring({0, 0}, 0.62f * radius, 0.09f * radius, ui::cream.side);
}

void addBoardArt(Object& board) {
    board.add<Sun>(Vec3(0.35f, -1, -0.15f));
    // The squares carry their colours in their vertices, so this model is given none, unlike the
    // rim and the coasters.
    board.child("squares").add<Model>(squaresMesh()).material->gloss = 0;
    board.child("rim").add<Model>(rimMesh(), rimWood);
    const SharedMesh coaster = Mesh::lathe({{0.58f, -0.08f}, {0.58f, 0.04f}, {0.53f, 0.08f}, {0, 0.08f}}, 20);
    // A coaster reaches 0.08 above its middle. Lowering it by as much puts its top at `boardTop`,
    // where the pile's foot is.
    for (CheckerColor side : {CheckerColor::White, CheckerColor::Black})
        board.child("coaster").at(pileOf(side) - Vec3(0, 0.08f, 0)).add<Model>(coaster, rimWood);
}

} // namespace thistlecap::checkers
