/*
 * Paints the lawn, tee and hole, and swaps the set of obstacles that stands on them. A referee
 * calls layOut with an index; that index then picks the layout, the name, the lawn's colours, the
 * daisies and the place of the painted hole. The hole that catches balls is a trigger inside the
 * spawned course, while its picture is painted here from the same layout, so the two agree.
 */
#include "target/golf/green.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "target/common/table.h"
#include "target/golf/obstacles.h"
#include "ui/effects.h"
#include "ui/paint.h"
#include "ui/theme.h"

namespace thistlecap::golf {
namespace {

using target::field;

constexpr float holeRadius = 0.95f;
constexpr float catchRadius = 0.35f; // A ball that touches this has its centre over the hole.

// Mown in two tones, and picked by the course's index modulo three: course 4 gets the second pair.
constexpr std::array<Tint, 3> lawns{
    {{rgb(0x7CCB4E), rgb(0x6FC045)}, {rgb(0x4FC48B), rgb(0x44B980)}, {rgb(0x5BBF5A), rgb(0x50B351)}}};

} // namespace

Green::Green() {
    order = target::order::surface;
}

void Green::layOut(int index) {
    index_ = index;
    // The old course goes at once, so that its rails and hole never stand among the new ones.
    if (course_)
        course_->destroyNow();
    const Layout& layout = layouts()[index];
    // The layout may be captured by reference, since it lives in the static list of layouts().
    course_ = scene().spawn(
        "course",
        [&layout](Object& course) {
            addObstacles(course, layout);
            Object& hole = course.child(holeName).at(layout.hole);
            hole.add<SphereCollider>(catchRadius).asTrigger();

            Object& flag = hole.child("flag");
            auto& art = flag.add<Sprite>("golf/flag", 2.f);
            art.offset = {0.8f, 1.4f};
            art.order = target::order::pieces + 2;
            flag.add<ui::PopIn>();
        },
        &object());
}

const char* Green::courseName() const {
    return layouts()[index_].name;
}

void Green::draw(Painter& painter) const {
    paintLawn(painter);
    ui::paintSlab(painter, {tee, Vec2(2.9f)}, 0.5f, {rgb(0x2B8A55), rgb(0x1D6B41)}, 0.1f);
    painter.boxOutline({tee, Vec2(2.4f)}, 0.32f, 0.08f, white.withAlpha(0.6f));
    painter.circle(tee, 0.2f, ui::cream.top);
    paintHole(painter);
}

void Green::paintLawn(Painter& painter) const {
    constexpr Tint glowing{rgb(0xFF7A2E), rgb(0xFF4000)};
    constexpr int columns = 14;
    constexpr int rows = 6;
    const Tint lawn = lawns[index_ % lawns.size()];
    ui::paintTable(painter, field, target::rimWidth, lawn.top, flashing ? glowing : ui::wood);

    const Rect mown = field.grown(-0.1f);
    const Vec2 square = mown.size / Vec2(columns, rows);
    // Odd rows start one column in, which makes a chequerboard: columns 0, 2, 4 in row 0, then 1,
    // 3, 5 in row 1.
    for (int row = 0; row < rows; ++row)
        for (int column = row % 2; column < columns; column += 2)
            painter.box({mown.min() + square * (Vec2(column, row) + 0.5f), square}, 0.1f, lawn.side);

    // Daisies, strewn differently on each course.
    for (int daisy = index_; daisy < index_ + 11; ++daisy) {
        // The fractions of odd multiples scatter evenly without a random source, so a course looks
        // the same in every frame. Daisy 0 gives (0.75, 0.57), daisy 1 gives (0.26, 0.71).
        const Vec2 strewn = glm::fract(Vec2(0.7549f, 0.5698f) * static_cast<float>(daisy * 2 + 1));
        const Vec2 place = (strewn - 0.5f) * (field.size - 1.4f);
        // Five petals, at 18, 90, 162, 234 and 306 degrees.
        for (float petal = 18; petal < 360; petal += 72)
            painter.circle(place + direction(petal) * 0.15f, 0.1f, white.withAlpha(0.75f));
        painter.circle(place, 0.09f, ui::yellow.top);
    }
}

void Green::paintHole(Painter& painter) const {
    const Vec2 hole = layouts()[index_].hole;
    const Tint lip = holedBy ? ui::playerTint(holedBy) : ui::cream;
    painter.circle(hole, 1.9f, holedBy ? lip.top.withAlpha(0.6f) : white.withAlpha(0.2f));
    painter.circle(hole, holeRadius + 0.13f, lip.top);
    painter.circle(hole, holeRadius, rgb(0x6B4A36));
    // Lowered by as much as it is flattened, so it meets the brown rim at the bottom (0.14 + 0.81
    // = 0.95) and leaves a strip of earth in sight at the top.
    painter.ellipse(hole - Vec2(0, 0.14f), {holeRadius - 0.06f, holeRadius - 0.14f}, ui::ink);
}

} // namespace thistlecap::golf
