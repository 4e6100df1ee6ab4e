/*
 * Makes the physical tray and die, and the flat die faces of the legend. The tray is a visible
 * felt and rim inside an unseen closed box of colliders, which keeps the die in. The die's mesh
 * takes its numbers from Dice::faces, the same table that is used to read the throw, so what is
 * seen and what is counted agree. Solid and flat faces share the helpers for the place, size and
 * colour of pips.
 */
#include "shell/pickers/dice_table.h"

#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "shell/pickers/dice.h"
#include "ui/paint.h"
#include "ui/screen.h"

namespace thistlecap::shell {
namespace {

constexpr float dieSize = 2.2f;
constexpr Vec3 room{17, 9, 12.4f}; // Inside the walls.
constexpr float trayZ = -0.8f;

/// Where the pips of a face lie, as shares of its width.
std::vector<Vec2> pipPlaces(int pips) {
    constexpr float reach = 0.24f;
    constexpr std::array<Vec2, 3> pairs{{{reach, reach}, {reach, -reach}, {reach, 0}}};
    // An odd count starts with one pip in the centre, and the rest come in opposite pairs. So 5 is
    // the centre and four corners, and 6 is the corners and the middles of two sides. The three
    // pairs allow for no more than 7.
    std::vector<Vec2> places(pips % 2, Vec2(0));
    for (int pair = 0; pair < pips / 2; ++pair)
        places.insert(places.end(), {pairs[pair], -pairs[pair]});
    return places;
}

float pipRadius(int pips) {
    return pips == 1 ? 0.15f : 0.09f;
}

Color pipColor(int pips) {
    return pips == 1 ? ui::red.top : ui::ink;
}

Mesh dieMesh() {
    Mesh mesh = Mesh::roundedBox(Vec3(dieSize), 0.14f * dieSize, 3).colored(ui::cream.top);
    for (const Dice::Face& face : Dice::faces) {
        // The second vector must not be parallel to the normal, so the top and bottom faces use z
        // in place of y.
        const Quat facing = lookRotation(face.normal, face.normal.y == 0 ? Vec3(0, 1, 0) : Vec3(0, 0, 1));
        const Mesh pip = Mesh::cylinder(pipRadius(face.pips) * dieSize, 0.03f).turned({90, 0, 0});
        for (const Vec2 place : pipPlaces(face.pips))
            mesh.append(pip.moved(Vec3(place, 0.5f) * dieSize)
                            .transformed(poseMatrix(Vec3(0), facing, Vec3(1)))
                            .colored(pipColor(face.pips)));
    }
    return mesh;
}

Mesh rimMesh() {
    constexpr float width = 0.8f;
    constexpr float height = 1.1f;
    Mesh rim;
    for (const float side : {-0.5f, 0.5f}) {
        const Mesh across = Mesh::roundedBox({room.x + 2 * width, height, width}, 0.3f, 2);
        const Mesh along = Mesh::roundedBox({width, height, room.z + 2 * width}, 0.3f, 2);
        // The bars lie just outside the room: with a depth of 12.4 the centre is at 6.6, and the
        // inner edge at 6.2, half the depth.
        rim.append(across.moved({0, 0.3f, side * (room.z + width)}));
        rim.append(along.moved({side * (room.x + width), 0.3f, 0}));
    }
    return rim;
}

void paintFelt(Painter& painter) {
    // Slightly larger than the room, so that 0.2 on each side reaches under the rim.
    const Rect felt{.size = {room.x + 0.4f, room.z + 0.4f}};
    painter.softBox(felt.grown(1), 1, 0.8f, ui::shade);
    painter.box(felt, 0, ui::green.side);
    painter.glow({0, 0}, felt.size / 2.f, ui::green.top.withAlpha(0.55f), ui::green.top.withAlpha(0));
    painter.boxOutline(felt.grown(-1.1f), 0.8f, 0.09f, ui::cream.top.withAlpha(0.4f));
    painter.ring({0, 0}, 2.6f, 0.09f, ui::cream.top.withAlpha(0.4f));
}

void addWalls(Object& tray) {
    constexpr float thickness = 4;
    constexpr Surface floor{.bounce = 0.55f, .friction = 0.35f};
    // Slippery, so that the die cannot come to rest leaning on one.
    constexpr Surface wall{.bounce = 0.7f, .friction = 0, .frictionCombine = Combine::Minimum};
    for (int axis = 0; axis < 3; ++axis)
        for (const float side : {-0.5f, 0.5f}) {
            // Each slab extends past the room by its thickness on the other two axes, so the
            // corners are closed.
            Vec3 size = room + 2 * thickness;
            size[axis] = thickness;
            Vec3 centre{0, room.y / 2, 0};
            centre[axis] += side * (room[axis] + thickness);
            // Only the floor has its centre below 0: 4.5 - 6.5 = -2, which puts its top at 0. The
            // ceiling is at 11 and the sides at 4.5.
            tray.child("wall").at(centre).add<BoxCollider>(size).madeOf(centre.y < 0 ? floor : wall);
        }
}

} // namespace

Object& addDiceTray(Scene& scene) {
    Object& tray = scene.add("dice tray").at(0, 0, trayZ);
    tray.add<Sun>(Vec3(-0.3f, -1, -0.25f));
    tray.add<GroundShadow>();
    tray.child("felt").turned({90, 0, 0}).add<Drawing>(paintFelt, -1);
    tray.child("rim").add<Model>(rimMesh(), ui::wood.top);
    addWalls(tray);
    return tray;
}

void buildDie(Object& die) {
    die.add<Model>(dieMesh()).castsShadow = true;
    // A plain cube: the rounded edges of the mesh play no part in how it rolls.
    die.add<BoxCollider>(Vec3(dieSize)).madeOf({.bounce = 0.55f, .friction = 0.35f});
    die.add<Body>(BodySettings{.angularDrag = 0.6f, .maxAngularSpeed = 900});
    // The controller fetches both the Body and the Dice from the spawned object, so neither can be
    // left out.
    die.add<Dice>();
}

void paintDieFace(Painter& painter, int pips, float width) {
    ui::paintSlab(painter, {.size = Vec2(width)}, 0.22f * width, ui::cream, 0.08f * width);
    for (const Vec2 place : pipPlaces(pips))
        painter.circle(place * width, pipRadius(pips) * width, pipColor(pips));
}

} // namespace thistlecap::shell
