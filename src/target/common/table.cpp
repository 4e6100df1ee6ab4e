/*
 * Builds what the target games share: a camera over a walled table, loose walls, and round pieces
 * that slide flat on it. A piece takes two steps: addPiece makes its body, then giveTo binds it to
 * a player through the Shooter on the same object. Pieces and the table's own walls stand at one
 * depth and so meet in a plane, while the finger grip hangs clear of it.
 */
#include "target/common/table.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/drawing.h"
#include "soccer/core/pieces/table_friction.h"
#include "soccer/core/pulses.h"
#include "soccer/core/tags.h"
#include "ui/screen.h"

namespace thistlecap::target {

Object& addTable(Scene& scene, float centreX) {
    constexpr float viewHalfHeight = 9;
    constexpr float thickness = 4;
    ui::flatCamera(scene, viewHalfHeight).object().setPosition(Vec2(centreX, 0));
    Object& table = scene.add("table").at(centreX, 0, tableDepth);
    // Wall centres lie half a thickness outside the field, so the inner faces fall on its edge:
    // reach is (17, 8.4), and 8.4 - 2 = 6.4, half of 12.8. The long walls are two thicknesses
    // longer than the field to close the corners.
    const Vec2 reach = (field.size + thickness) / 2.f;
    for (const float side : {-1.f, 1.f}) {
        addWall(table, {{0, side * reach.y}, {field.size.x + 2 * thickness, thickness}});
        addWall(table, {{side * reach.x, 0}, {thickness, field.size.y}});
    }
    return table;
}

Object& addWall(Object& parent, Rect area, Surface surface) {
    constexpr float height = 4;
    Object& wall = parent.child("wall").tagged(soccer::tags::border).at(area.centre);
    wall.add<BoxCollider>(Vec3(area.size, height)).madeOf(surface);
    return wall;
}

Object& addPiece(Scene& scene, std::string name, Heft heft) {
    Object& piece = scene.add(std::move(name)).at(0, 0, tableDepth);
    piece.add<SphereCollider>(heft.radius).madeOf(cushion);
    Body& body = piece.add<Body>(BodySettings{.mass = heft.mass, .drag = heft.drag, .gravity = false});
    // With depth and rotation locked, a knock can only push the piece within the plane. Visible
    // spin has to come from its art.
    body.frozenPosition.z = true;
    body.frozenRotation = allAxes;
    piece.add<soccer::TableFriction>(heft.slowing);
    return piece;
}

void giveTo(int player, Shooter& shooter, float radius) {
    constexpr float gripRadius = 1.6f;
    Object& piece = shooter.object().tagged("p" + std::to_string(player));
    shooter.look.pieceRadius = radius;

    Object& circle = piece.child("selectionCircle").hide();
    circle.add<Drawing>(
        [reach = radius + 0.45f, tint = ui::playerTint(player)](Painter& painter) {
            painter.circle({0, 0}, reach, white.withAlpha(0.4f));
            painter.ring({0, 0}, reach, 0.2f, white);
            painter.ring({0, 0}, reach, 0.1f, tint.top);
        },
        order::selection);
    circle.add<soccer::ScaleAnimator>(1.15f, 1.4f);
    shooter.selectionCircle = circle;

    // It floats above all that is solid, and only while the piece can be played, so that it catches
    // fingers and nothing else.
    circle.child("grip").at(0, 0, -6).add<SphereCollider>(gripRadius).asTrigger();
}

} // namespace thistlecap::target
