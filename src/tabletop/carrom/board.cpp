/*
 * Builds the playing scene: the painted board, its walls, the striker with its aim marks, the
 * pieces, the pockets and the markers for returned pieces. Pieces and markers come from the same
 * honeycomb, so a piece that is put back lands on the grid the game began with.
 */
#include "tabletop/carrom/board.h"

#include "engine/core/random.h"
#include "engine/physics/physics_2d.h"
#include "tabletop/carrom/aim_arrow.h"
#include "tabletop/carrom/art.h"
#include "tabletop/carrom/layout.h"
#include "ui/screen.h"

namespace thistlecap::carrom {
namespace {

/// The centre, and then rings of 6, 12 and so on about it, packed like a honeycomb.
std::vector<Vec2> honeycomb(int rings) {
    // 0.52 + 0.03 = 0.55 between neighbours, so the discs start without touching.
    constexpr float pitch = 2 * pieceRadius + 0.03f;
    std::vector<Vec2> spots{{0, 0}};
    for (int ring = 1; ring <= rings; ++ring) {
        for (float angle = 90; angle < 450; angle += 60) {
            const Vec2 corner = direction(angle) * static_cast<float>(ring);
            // Walks from one corner towards the next and stops a step short, since the next corner
            // begins its own side. Ring 2 thus gets 6 * 2 = 12 spots, none of them twice.
            for (int step = 0; step < ring; ++step)
                spots.push_back(pitch * (corner + direction(angle + 120) * static_cast<float>(step)));
        }
    }
    return spots;
}

Object& addPieces(Scene& scene, bool withQueen) {
    Object& set = scene.add(withQueen ? "pieceParent_queen" : "pieceParent_no_queen");
    const std::vector<Vec2> spots = honeycomb(2);
    if (withQueen)
        addPiece(set, Kind::Queen, spots.front());
    // The centre is left to the queen, and stays empty without her. The other 18 spots alternate,
    // which gives the 9 of each colour that Match counts up to.
    for (std::size_t i = 1; i < spots.size(); ++i)
        addPiece(set, i % 2 == 0 ? Kind::White : Kind::Black, spots[i]);
    return set;
}

void addFrame(Scene& scene) {
    // The walls' centres lie at 4.3 + 1.5 = 5.8, so their inner faces are at 4.3. A length of 14.6
    // makes them overlap at the corners.
    constexpr float thickness = 3;
    for (const float angle : {0.f, 90.f, 180.f, 270.f})
        scene.add("frame")
            .tagged(boardTag)
            .at(direction(angle) * (boardHalf + thickness / 2))
            .turned(angle)
            .add<BoxCollider2D>(Vec2(thickness, 2 * (boardHalf + thickness)))
            .madeOf({.bounce = 0.78f, .friction = 0, .bounceCombine = Combine::Minimum});
}

Striker1& addStriker(Scene& scene) {
    auto& striker = scene.add("Striker").add<Striker1>();
    Object& aim = scene.add("aim");
    aim.add<playerControllerCarrom>(striker);
    striker.object().add<followCarromPlayer>(aim);
    return striker;
}

} // namespace

Board buildBoard(Scene& scene, bool withQueen) {
    physics2D().bounceThreshold = 0.1f;
    ui::flatCamera(scene, viewHalfHeight);
    const int look = rng().below(boardLooks);
    scene.add("board").add<Drawing>([look](Painter& painter) { paintBoard(painter, look); }, -10);
    addFrame(scene);

    Board board{addStriker(scene), addPieces(scene, withQueen), {}, {}};
    for (const Vec2 corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        // A piece drops once its middle is about over the hole's edge.
        Object& pocket = scene.add("pocket").at(corner * pocketOffset);
        // The trigger's radius is 0.42 - 0.195 = 0.225, so a piece sets it off when its middle is
        // 0.225 + 0.26 = 0.485 from the pocket's.
        pocket.add<CircleCollider2D>(pocketRadius - 0.75f * pieceRadius).asTrigger();
        board.pockets.emplace_back(pocket.add<PotScript>());
    }
    Object& markers = scene.add("placeHolderParent");
    for (const Vec2 spot : honeycomb(3))
        board.positionsForPieces.emplace_back(markers.child("free spot").at(spot).add<PlaceholderScript>());
    return board;
}

} // namespace thistlecap::carrom
