/*
 * Keeps a slot's stones, its count label and the light on its rim. PlaceStone and takeStones are
 * what change the list, and both call showCount once it has changed. A taken stone stays hidden
 * until PlaceStone, here or in another slot, adopts it and lets it fall from a free spot.
 */
#include "board/mancala/slot.h"

#include "board/mancala/rules.h"
#include "board/mancala/shape.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/drawing.h"
#include "engine/scene/game_time.h"
#include "ui/theme.h"

namespace thistlecap::mancala {
namespace {

constexpr float dropReach = bowlRadius / 2;
constexpr float shakeForce = 200;

// Draws points in a cube until one falls inside the ball, which favours no direction. The start,
// (1, 1, 1), has length 1.73, so at least one draw is made.
Vec3 pointInUnitBall() {
    Vec3 point(1);
    while (length(point) > 1)
        for (int axis = 0; axis < 3; ++axis)
            point[axis] = decorRng().between(-1.f, 1.f);
    return point;
}

void paintRim(Painter& painter, int slot) {
    const float radius = bowlRadius + 0.04f;
    const Rect rim{.size = 2.f * Vec2(radius, radius + bowlStretch(slot))};
    painter.boxOutline(rim, radius, 0.11f + 0.025f * std::sin(5 * gameTime().sinceLoad), ui::cream.top);
}

} // namespace

Slot::Slot(int number, Label& hudText)
    : number(number), hudText_(hudText), rim_(object().child("rim light")) {
    rim_.at(0, 0.03f, 0).turned({90, 0, 0}).hide();
    rim_.add<Drawing>([number](Painter& painter) { paintRim(painter, number); }, -1);
    object().at(slotPlace(number)).tagged("Board");
    object().add<MeshCollider>(bowlHull(number), MeshCollider::Fit::Triangles);
}

// freeSpot works in the slot's own coordinates, and so the stone is parented first. It joins
// stones_ only after that search, or its old position would count as an obstacle.
void Slot::PlaceStone(Stone& stone) {
    stone.object().setParent(&object());
    stone.object().at(freeSpot()).show();
    stone.body.velocity = {0, -1, 0};
    stone.Highlight(false);
    stones_.emplace_back(stone);
    showCount();
}

Vec3 Slot::freeSpot() const {
    constexpr int tries = 6;
    const float reachAlong = dropReach + bowlStretch(number) - Stone::radius;
    // After six blocked tries the search rises by a stone's radius. It must end, because from 0.54
    // above the highest stone nothing can be in the way.
    for (float y = dropReach;; y += Stone::radius) {
        for (int i = 0; i < tries; ++i) {
            const Vec3 spot{decorRng().between(-dropReach, dropReach), y,
                            decorRng().between(-reachAlong, reachAlong)};
            const auto inTheWay = [spot](const Ref<Stone>& stone) {
                return distance(stone->object().localPosition, spot) < 2 * Stone::radius;
            };
            if (std::ranges::none_of(stones_, inTheWay))
                return spot;
        }
    }
}

std::vector<Ref<Stone>> Slot::takeStones() {
    std::vector<Ref<Stone>> taken = std::exchange(stones_, {});
    for (const Ref<Stone>& stone : taken)
        stone->object().hide();
    showCount();
    return taken;
}

void Slot::ShakeStones() {
    for (const Ref<Stone>& stone : stones_)
        stone->body.addForce(pointInUnitBall() * shakeForce);
}

void Slot::outline(bool show, bool canSelect) {
    for (const Ref<Stone>& stone : stones_)
        stone->Highlight(show, canSelect);
}

void Slot::showCount() {
    hudText_.text = std::to_string(stones());
    tween::punchScale(hudText_.object(), Vec3(0.5f), 0.5f, 4);
}

} // namespace thistlecap::mancala
