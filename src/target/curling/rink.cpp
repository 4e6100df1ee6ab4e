/*
 * Lays out and paints the curling rink. The constructor adds one trigger for each ring, named so
 * that a stone's finder can count it, and two hidden sets of obstacles, of which layOut shows at
 * most one. Painting is separate from the triggers but uses the same centre and radii, and it
 * reads litRing on each draw, so setting that field is all a flash needs.
 */
#include "target/curling/rink.h"

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/render/drawing.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_time.h"
#include "soccer/core/tags.h"
#include "target/common/table.h"
#include "ui/effects.h"
#include "ui/paint.h"
#include "ui/theme.h"

namespace thistlecap::curling {
namespace {

using target::field;

constexpr Color ice = rgb(0xD8F1FF);
constexpr std::array restColors{rgb(0x166B8C), rgb(0xFFA600), rgb(0xF24141)};
constexpr std::array litColors{rgb(0x167EA6), rgb(0xF2B035), rgb(0xFF0000)};

/// Wobbles an obstacle's look when it is struck.
class Wobble : public Component {
public:
    explicit Wobble(Object& look) : look_(look) {}

private:
    void onContactEnter(const Contact&) override { tween::punchRotation(look_, {0, 0, 16}, 0.6f); }

    Object& look_;
};

/// Slides its object to and fro across the rink.
class Skater : public Component {
    void onStep() override {
        constexpr float reach = 2.9f; // Short enough never to pin a stone to the rim.
        constexpr float period = 3.6f;
        // Computed from the clock, not added up, so the path can't drift. The skater reaches 2.9
        // after 0.9 seconds; with its radius of 1 that leaves 6.4 - 3.9 = 2.5 to the rim, wider
        // than a stone's 2.
        object().localPosition.y = reach * std::sin(2 * pi * gameTime().sinceLoad / period);
    }
};

Object& addObstacle(Object& layout, const char* art, Vec2 place) {
    constexpr float radius = 1;
    Object& obstacle = layout.child("obstacle").tagged(soccer::tags::border).at(place);
    obstacle.add<SphereCollider>(radius).madeOf(target::cushion);
    // The art is a child of its own, so that wobbling it leaves the collider and the obstacle's
    // position alone.
    Object& look = obstacle.child("look");
    look.add<Sprite>(art, 2.7f * radius).order = target::order::obstacles;
    look.add<ui::PopIn>();
    obstacle.add<Wobble>(look);
    return obstacle;
}

} // namespace

Rink::Rink() {
    order = target::order::surface;
    // The triggers are concentric discs, not bands, so a stone near the centre lies in all three.
    // Choosing the inner ring is left to scoringRing.
    for (int ring = 0; ring < ringCount; ++ring)
        object().child(ringNames[ring]).at(houseCentre).add<SphereCollider>(ringRadii[ring]).asTrigger();

    // A gate to be threaded, and then a guard to be timed.
    Object& gate = object().child("snowmen").hide();
    // The gate narrows along the way: between the snowmen there is 6.6 - 2 = 4.6 at the first pair
    // and 5.1 - 2 = 3.1 at the second.
    for (const Vec2 place : {Vec2(-3, -3.4f), Vec2(-3, 3.2f), Vec2(1.6f, -2.6f), Vec2(1.6f, 2.5f)})
        addObstacle(gate, "curling/snowman", place);
    Object& guard = object().child("penguin").hide();
    addObstacle(guard, "curling/penguin", {0.5f, 0}).add<Skater>();
    for (const float y : {-4.9f, 4.9f})
        addObstacle(guard, "curling/snowman", {-3.6f, y});
    // The order here is the order of the rounds: index 0 is shown in round 1 and index 1 in round
    // 2.
    sahneler_ = {gate, guard};
}

void Rink::layOut(int round) {
    // In round 0 the wanted index is -1, which matches no layout, so all are hidden.
    for (int layout = 0; layout < std::ssize(sahneler_); ++layout)
        sahneler_[layout]->setShown(layout == round - 1);
}

void Rink::draw(Painter& painter) const {
    paintIce(painter);
    paintHouse(painter);
}

void Rink::paintIce(Painter& painter) const {
    const Vec2 half = field.size / 2.f - 0.1f;
    ui::paintTable(painter, field, target::rimWidth, ice, ui::wood);
    painter.gradientBox(field.grown(-0.1f), 0.25f, rgb(0xB4E0FA), rgb(0xE4F6FF));
    // Each stripe leans 4 to the right on its way up. The last one ends at 9 + 1.6 + 4 = 14.6,
    // just inside the ice's half width of 14.9.
    for (const auto& [x, width] :
         {std::pair{-13.5f, 1.5f}, {-11.4f, 0.4f}, {-4.6f, 2.2f}, {-1.8f, 0.5f}, {9.f, 1.6f}}) {
        const std::array<Vec2, 4> sheen{
            {{x, -half.y}, {x + width, -half.y}, {x + width + 4, half.y}, {x + 4, half.y}}};
        painter.polygon(sheen, white.withAlpha(0.3f));
    }
    painter.line({-half.x, 0}, {half.x, 0}, 0.08f, ui::blue.side.withAlpha(0.3f));
    for (const float x : {-6.f, 2.9f})
        painter.box({{x, 0}, {0.24f, 2 * half.y}}, 0, ui::red.top.withAlpha(0.55f));
    painter.ring(stoneSpot, 1.9f, 0.12f, ui::blue.side.withAlpha(0.35f));
}

void Rink::paintHouse(Painter& painter) const {
    // Painted from the outside in, because each full disc covers the middle of the one before.
    for (int ring = 0; ring < ringCount; ++ring) {
        // An empty litRing equals no number, so then no ring is lit.
        const bool lit = ring == litRing;
        const float radius = ringRadii[ring];
        painter.circle(houseCentre, radius + (lit ? 0.3f : 0.12f), white);
        painter.circle(houseCentre, radius, lit ? litColors[ring] : restColors[ring]);
        painter.arc(houseCentre, radius - 0.32f, 0.14f, 115, 160, white.withAlpha(0.35f));

        const std::string points = std::to_string(ringPoints[ring]);
        const TextStyle style{.size = 1.05f, .color = ui::textOn(restColors[ring])};
        if (ring == ringCount - 1) {
            painter.text(points, houseCentre, style);
            continue;
        }
        // Halfway between this ring's edge and the next: 3.95 for the outer ring, 2.125 for the
        // middle one. The innermost has no next radius, hence the early continue above.
        for (const float side : {-1.f, 1.f})
            painter.text(points, houseCentre + Vec2(0, side * (radius + ringRadii[ring + 1]) / 2), style);
    }
}

} // namespace thistlecap::curling
