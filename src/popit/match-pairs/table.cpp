/*
 * Builds the physical board and scatters the toys over it. Colliders hold the toys in or catch
 * strays, while flat drawings on the floor give the box, the light and the shadows their look.
 * Each toy is a body with a collider for the physics and a child with a sphere for fingers, kept
 * apart by layers. Both toys of a pair share one mesh and one pair id.
 */
#include "popit/match-pairs/table.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "engine/render/stage.h"
#include "popit/match-pairs/board.h"
#include "popit/match-pairs/piece.h"
#include "popit/match-pairs/toys.h"
#include "ui/paint.h"
#include "ui/screen.h"

namespace thistlecap::match_pairs {
namespace {

constexpr Vec2 view = Stage::design / 100.f;
constexpr Color felt = rgb(0x2B4E96);
constexpr Vec3 sunlight{0.25f, -1, -0.4f};
constexpr float toyScale = 1.08f;
constexpr int gripLayer = 8; // Met only by fingers.

/// Four boxes that close round a rectangle of the board, from the floor up.
std::vector<Collider*> fence(Scene& scene, const char* name, Rect inside, float height) {
    constexpr float thickness = 60;
    std::vector<Collider*> sides;
    for (const Vec2 side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        // The offset puts the inner face on the edge: for a width of 10.2 the centre lies (10.2 +
        // 60) / 2 = 35.1 out, and 30 back from there is 5.1, half the width.
        const Vec2 place = inside.centre + side * (inside.size + thickness) / 2.f;
        Object& box = scene.add(name).at(above(place, floorHeight));
        // Centred on the floor, so only half of the doubled height stands above it.
        sides.push_back(&box.add<BoxCollider>(Vec3(thickness, 2 * height, thickness)));
    }
    return sides;
}

void addBounds(Scene& scene, Rect pit) {
    constexpr float rimHeight = 0.5f;
    // Four thick and centred two below, the slab has its top exactly at floorHeight.
    scene.add("floor").at(0, floorHeight - 2, 0).add<BoxCollider>(Vec3(40, 4, 40));
    fence(scene, "rim", pit, rimHeight);
    // Low enough for a dragged toy to pass over; one that is dropped outside the box lands on them.
    for (Collider* post : fence(scene, postName, pit.grown(0.3f), rimHeight + 0.1f))
        post->asTrigger();
    for (Collider* wall : fence(scene, "wall", {.size = view + 0.6f}, 10))
        wall->asTrigger().object().add<MerkezeGitWall>();
}

Object& addFlat(Scene& scene, std::string name, std::function<void(Painter&)> paint, int order) {
    Object& flat = scene.add(std::move(name)).at(0, floorHeight, 0).turned(facingDown);
    return flat.add<Drawing>(std::move(paint), order).object();
}

/// At least `count` places in the pit, in rows that are straight, staggered or wavy.
std::vector<Vec2> pattern(Rect pit, int count, int variant) {
    const Vec2 room = pit.size - 0.9f;
    // Rows follow the shape of the room, and columns round up so that no toy lacks a place. For 28
    // toys in 9.3 by 8.7, the root of 26.2 rounds to 5 rows, then (28 + 4) / 5 gives 6 columns, so
    // 30 places.
    const int rows = static_cast<int>(std::round(std::sqrt(static_cast<float>(count) * room.y / room.x)));
    const int columns = (count + rows - 1) / rows;
    const Vec2 pitch = room / Vec2(columns, rows);
    std::vector<Vec2> places;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const std::array shifts{Vec2(0), Vec2(row % 2 - 0.5f, 0), Vec2(0, column % 2 - 0.5f)};
            const Vec2 cell{ui::spread(column, columns, 1), ui::spread(row, rows, 1)};
            const Vec2 jitter = 0.15f * direction(rng().between(0.f, 360.f));
            places.push_back(pit.centre + (cell + 0.35f * shifts.at(variant)) * pitch + jitter);
        }
    return places;
}

/// The toy, turned so that `showPose` shows its front, and a little of its top and side.
SharedMesh posedToy(int kind) {
    const Quat shown = euler(facingDown) * euler(-14, 18, 0);
    // addToy turns the body by showPose, which cancels the inverse baked in here and leaves
    // `shown`, plus a random turn about the vertical.
    return toyMesh(kind).transformed(poseMatrix(Vec3(0), inverted(euler(showPose)) * shown, Vec3(toyScale)));
}

/// One soft spot under each toy, which is far cheaper than so many cast shadows.
void paintShadows(Painter& painter, const std::vector<Ref<Object>>& toys) {
    for (const Ref<Object>& toy : toys) {
        // A swallowed toy has been destroyed, and its reference is then empty.
        if (!toy)
            continue;
        const Vec3 place = toy->drawnPosition();
        // Sunlight falls by 1 per unit, so a toy 1 above the floor throws its spot 0.7 * (0.25,
        // -0.4) = (0.175, -0.28) aside.
        const Vec3 spot = place + 0.7f * sunlight * (place.y - floorHeight);
        const float radius = 0.44f * toy->localScale.x;
        painter.softBox({{spot.x, spot.z}, Vec2(2 * radius)}, radius, 0.6f * radius, ui::shade);
    }
}

Object& addToy(Scene& scene, const SharedMesh& mesh, int pairId, Vec2 place, Vec3 middle) {
    Object& toy = scene.add("toy " + std::to_string(pairId)).at(above(place, floorHeight + 0.8f));
    toy.setRotation(euler(0, rng().between(0.f, 360.f), 0) * euler(showPose));
    toy.add<Body>(BodySettings{.drag = 1.5f, .angularDrag = 8});
    toy.add<MeshCollider>(Triangles{.points = mesh.extremes()});
    Object& look = toy.child("look").onLayer(gripLayer);
    look.add<Model>(mesh);
    look.add<SphereCollider>(0.62f).asTrigger();
    toy.add<TouchCont>(pairId, look, middle);
    return toy;
}

} // namespace

Object& buildTable(Scene& scene, Rect pit) {
    physics().gravity = {0, -30, 0};
    for (const int layer : {0, gripLayer})
        physics().layers.ignore(gripLayer, layer);
    ui::flatCamera(scene, view.y / 2).object().at(0, 2 * floorHeight, 0).turned(facingDown);
    scene.add("Sun").add<Sun>(sunlight);
    addBounds(scene, pit);

    const auto paintBox = [pit](Painter& painter) {
        ui::paintTable(painter, pit.grown(0.1f), 0.26f, felt, ui::wood);
    };
    const auto paintLight = [pit](Painter& painter) {
        painter.glow(pit.centre, Vec2(2.8f), white.withAlpha(0.16f), white.withAlpha(0));
    };
    addFlat(scene, "toy box", paintBox, -10);
    return addFlat(scene, "Center", paintLight, -9);
}

void RandomMatchObject(Scene& scene, Rect pit, int pairs) {
    // Starts at 0 or as late as the list allows: 14 pairs use kinds 0 to 13 or 10 to 23. More
    // pairs than toyCount could make the start negative.
    const int firstKind = rng().below(2) * (toyCount - pairs);
    std::vector<Vec2> places = pattern(pit, 2 * pairs, rng().below(3));
    // Shuffling also leaves the spare places to chance.
    rng().shuffle(places);
    const Vec3 middle = above(pit.centre, dragHeight + 0.7f);
    std::vector<Ref<Object>> toys;
    for (int pair = 0; pair < pairs; ++pair) {
        // Pair ids start at 1 below, because an empty tray reports 0.
        const SharedMesh mesh = posedToy(firstKind + pair);
        for (const int copy : {0, 1})
            toys.emplace_back(addToy(scene, mesh, pair + 1, places[2 * pair + copy], middle));
    }
    const auto paint = [toys](Painter& painter) { paintShadows(painter, toys); };
    addFlat(scene, "shadows", paint, -1);
}

} // namespace thistlecap::match_pairs
