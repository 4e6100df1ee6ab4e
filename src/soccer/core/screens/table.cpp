/*
 * Builds the fixed things of a soccer table: the camera, the painted pitch, the walls, the posts
 * and the goals with their triggers. A goal is built in the frame of an end object, whose origin
 * lies on the goal line and whose +x points away from the pitch, so the same code serves both
 * ends. Walls are colliders only; what is seen of the table is painted separately.
 */
#include "soccer/core/screens/table.h"

#include "engine/core/random.h"
#include "engine/render/still.h"
#include "engine/store/store.h"
#include "soccer/core/formations.h"
#include "soccer/core/keys.h"
#include "soccer/core/look/pitch.h"
#include "soccer/core/tags.h"
#include "ui/paint.h"
#include "ui/screen.h"

namespace thistlecap::soccer {
namespace {

constexpr float viewHalfHeight = 12.2f;
constexpr float roomForScoreboard = 1.05f; // The camera looks this far above the centre spot.
constexpr int tableOrder = -10;

constexpr float goalDepth = 2.1f;
constexpr float postRadius = 0.36f;
constexpr float goalLineSlack = 0.8f; // How far the ball's front must go over the line.
constexpr float wallThickness = 3;
constexpr float wallHeight = 4;

constexpr Surface cushion{.bounce = 0.8f, .friction = 0};
// Taking the smaller bounce lets the net deaden what hits it: a piece with a bounce of 0.8 meets
// it with 0.1, not with a mean of the two.
constexpr Surface netting{.bounce = 0.1f, .friction = 0, .bounceCombine = Combine::Minimum};

/// The pitch that was chosen; in a tournament, any.
int chosenPitch() {
    return store().getInt(keys::isTournament) == 1 ? rng().below(pitchCount)
                                                   : storedId(keys::gameField, pitchCount);
}

Object& addWall(Object& parent, Vec2 centre, Vec2 size, Surface surface = cushion) {
    Object& wall = parent.child("border").tagged(tags::border).at(centre);
    wall.add<BoxCollider>(Vec3(size, wallHeight)).madeOf(surface);
    return wall;
}

/// Paints a goal whose line runs along y through the origin, with its net towards +x.
void paintGoal(Painter& painter, float width, Tint posts) {
    const Rect net{{goalDepth / 2, 0}, {goalDepth, width}};
    const Color twine = ui::mist.withAlpha(0.4f);
    painter.box(net, 0.2f, ui::ink);

    constexpr int meshes = 4;
    constexpr float mesh = goalDepth / meshes;
    for (int column = 1; column < meshes; ++column)
        painter.line({mesh * column, -width / 2}, {mesh * column, width / 2}, 0.05f, twine);
    // Rounded down, and the rows are then stretched to fill the width evenly. A goal 8.4 wide with
    // meshes of 0.525 has 16 rows, and so 15 lines between them.
    const int rows = static_cast<int>(width / mesh);
    for (int row = 1; row < rows; ++row) {
        const float y = width * (static_cast<float>(row) / static_cast<float>(rows) - 0.5f);
        painter.line({0, y}, {goalDepth, y}, 0.05f, twine);
    }

    painter.line({0, -width / 2}, {0, width / 2}, 0.16f, posts.top);
    for (const float side : {-1.f, 1.f})
        ui::paintCoin(painter, {0.1f, side * width / 2}, postRadius, posts, 0.1f);
}

/// Adds a goal to an end of the table, which lies at the origin of `end` and faces -x.
void addGoal(Object& end, const TableLayout& layout, Tint posts) {
    const float width = layout.goalWidth;
    const float rim = rimThicknessOf(layout.pitch);
    end.add<Drawing>(
        [=](Painter& painter) {
            // The frame begins 0.7 rim before the goal line. Its order is below the pitch's, so
            // the pitch covers that part.
            const Rect frame{{goalDepth / 2, 0}, {goalDepth + 1.4f * rim, width + 1.4f * rim}};
            ui::paintSlab(painter, frame, rim, ui::cream, rim / 2);
        },
        tableOrder - 1);
    end.add<Drawing>([=](Painter& painter) { paintGoal(painter, width, posts); }, tableOrder + 1);

    const float wing = layout.pitch.size.y / 2;
    for (const float side : {-1.f, 1.f}) {
        // Each wing wall starts at a post and runs on past the corner. With a goal 8.4 wide and a
        // pitch 19.4 high, it is 9.7 long and centred at 9.05, so it spans 4.2 to 13.9. Being 3
        // thick, it also closes the side of the net, which is only 2.1 deep.
        addWall(end, {wallThickness / 2, side * (width + wing) / 2}, {wallThickness, wing});
        Object& post = end.child("post").tagged(tags::post).at(0.1f, side * width / 2);
        post.add<SphereCollider>(postRadius).madeOf(cushion);
    }
    addWall(end, {goalDepth + wallThickness / 2, 0}, {wallThickness, width + 2}, netting);
}

Collider& addGoalTrigger(Object& end, const char* tag, float goalWidth) {
    // The trigger spans 0.8 to 2.9 behind the line, reaching into the back wall at 2.1. A ball of
    // radius 0.6 first touches it when its centre is 0.2 past the line.
    Object& trigger = end.child(tag).tagged(tag).at(goalLineSlack + goalDepth / 2, 0);
    return trigger.add<BoxCollider>(Vec3(goalDepth, goalWidth, wallHeight)).asTrigger();
}

/// The long borders, and bevels in the corners, where the ball could otherwise hide from every disc.
void addBorders(Object& table, Rect pitch) {
    const Vec2 half = pitch.size / 2.f;
    const float radius = cornerRadiusOf(pitch);
    for (const float y : {-1.f, 1.f}) {
        addWall(table, {0, y * (half.y + wallThickness / 2)}, {pitch.size.x + 4, wallThickness});
        for (const float x : {-1.f, 1.f}) {
            const Vec2 corner{x, y};
            // The first term is the centre of the rounded corner's arc. From there the wall is
            // pushed out along the diagonal by the radius and half its own thickness, so that once
            // turned its inner face touches the arc at the middle.
            const Vec2 place = corner * (half - radius) + unit(corner) * (radius + wallThickness / 2);
            addWall(table, place, Vec2(wallThickness)).turned(45);
        }
    }
}

} // namespace

GoalTriggers addTable(Scene& scene, const TableLayout& layout) {
    const Rect pitch = layout.pitch;
    ui::flatCamera(scene, viewHalfHeight).object().setPosition(pitch.centre + Vec2(0, roomForScoreboard));

    Object& table = scene.add("table").at(pitch.centre, FormationManager::fixedZ);
    Object& surface = table.child("pitch");
    // The pitch is chosen once, as the capture is made. Choosing inside the painter could change a
    // tournament's random pitch at each painting.
    surface.add<Drawing>(
        [look = chosenPitch(), area = Rect{.size = pitch.size}](Painter& painter) {
            paintRim(painter, area);
            paintPitch(painter, look, area);
        },
        tableOrder);
    surface.add<Still>().order = tableOrder;
    addBorders(table, pitch);

    Object& left = table.child("left end").at(-pitch.size.x / 2, 0).scaled({-1, 1, 1});
    Object& right = table.child("right end").at(pitch.size.x / 2, 0);
    if (layout.oneGoal)
        addWall(left, {wallThickness / 2, 0}, {wallThickness, pitch.size.y});
    else
        addGoal(left, layout, ui::playerTint(1));
    addGoal(right, layout, layout.oneGoal ? ui::yellow : ui::playerTint(2));

    // With one goal, both triggers lie at the same place in the right-hand net, so a ball there
    // reaches both.
    Object& playersEnd = layout.oneGoal ? right : left;
    playersEnd.child("goal centre").tagged(tags::cpuTarget);
    return {addGoalTrigger(playersEnd, tags::playerGoal, layout.goalWidth),
            addGoalTrigger(right, tags::opponentGoal, layout.goalWidth)};
}

} // namespace thistlecap::soccer
