/*
 * Runs the striker through one shot as a small state machine. ResetStriker and the slider put it
 * in Placing, a free spot on the baseline makes it Ready, a finger turns that into Pulled, and
 * letting go either shoots or falls back to Ready. Once Shot, it ignores slider and fingers until
 * the next ResetStriker. All changes go through enter, which keeps collider, crosshair, trail and
 * aiming line in step with the state.
 */
#include "tabletop/carrom/striker.h"

#include "engine/core/random.h"
#include "engine/input/pointer.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/game_time.h"
#include "engine/widgets/touch_area.h"
#include "tabletop/carrom/art.h"
#include "tabletop/carrom/layout.h"
#include "ui/screen.h"
#include "ui/sound.h"

namespace thistlecap::carrom {
namespace {

/// A finger this near counts as on the striker: it can take hold, and letting go shoots nothing.
constexpr float gripRadius = 0.55f;

} // namespace

Striker1::Striker1()
    : PieceBaseClass(strikerRadius, 1.2f), line_(object().add<Line>(0.01f, ui::ink.withAlpha(0.6f))),
      trail_(object().add<Trail>(1.6f * strikerRadius, 0.2f)),
      crosshair_(ui::drawing(object(), "CroshHair", paintCrosshair).object()) {
    object().tagged("Striker").onLayer(strikerLayer).add<TouchArea>(gripRadius);
    sprite.order = 5;
    line_.order = 2;
    line_.endWidth = 0.2f;
    tween::spin(crosshair_, {0, 0, -90}, 1.5f).ease(Ease::Linear).loops(Tween::forever);
}

void Striker1::ResetStriker(int player) {
    player_ = player;
    tween::stopAll(object());
    object().at(sideOf(player) * baselineOffset, 0).scaled(1);
    sprite.color = white;
    trail_.color = ui::playerTint(player).top.withAlpha(0.5f);
    rb.setKinematic(false);
    rb.stop();
    circleCollider.setEnabled(true);
    enter(State::Placing);
    CheckForOverLayInHouse();
}

void Striker1::setPlacing(bool placing) {
    if (state_ == State::Shot)
        return;
    // A nudge left running would pull against the slider, and its end would make the striker Ready
    // while the slider is still held.
    nudge_.stop();
    // Letting go passes through Placing too, so the striker stays a trigger until room is found.
    enter(State::Placing);
    crosshair_.scaled(placing ? 0.85f : 1);
    if (!placing)
        CheckForOverLayInHouse();
}

void Striker1::slideTo(float y) {
    if (state_ == State::Placing)
        object().localPosition.y = y;
}

void Striker1::enter(State state) {
    state_ = state;
    circleCollider.trigger = state == State::Placing;
    crosshair_.setShown(state == State::Placing || state == State::Ready);
    trail_.setEnabled(state == State::Shot);
    // Clearing the pull here means that onPointerUp must use dir_ before it enters Shot. A shot
    // sends no dragged(0), so listeners keep its last power until the next reset.
    dir_ = Vec2(0);
    line_.points.clear();
    if (state != State::Shot)
        dragged(0);
}

void Striker1::CheckForOverLayInHouse() {
    const float room = nearestRoom();
    // An exact comparison works, as nearestRoom tries offset 0 first and then returns this very y.
    if (room == object().localPosition.y)
        return enter(State::Ready);
    nudge_ = tween::moveAxis(object(), 1, room, 0.5f)
                 .onStep([this] { nudged(object().localPosition.y); })
                 .onComplete([this] { enter(State::Ready); });
}

float Striker1::nearestRoom() const {
    constexpr float clearance = 0.35f;
    constexpr float stride = 0.1f;
    const Vec2 place = object().localPosition;
    // Searches outwards in steps, upwards first: from a blocked 0.3 it tries 0.4, 0.2, 0.5, 0.1
    // and so on. Twice the reach lets a search from one end get to the other.
    for (float offset = 0; offset <= 2 * baselineReach; offset += stride)
        for (const float y : {place.y + offset, place.y - offset})
            if (std::abs(y) <= baselineReach &&
                physics2D().overlapCircle({place.x, y}, clearance, allButStriker).empty())
                return y;
    return 0;
}

void Striker1::onPointerDown(const Pointer& pointer) {
    if (state_ != State::Ready)
        return;
    enter(State::Pulled);
    finger_ = pointer.id;
    dirInitialPosition_ = pointer.world();
}

void Striker1::onPointerDrag(const Pointer& pointer) {
    if (state_ != State::Pulled || pointer.id != finger_)
        return;
    // Kept unclamped, unlike the line: a pull of 3 is reported as 120 percent.
    dir_ = dirInitialPosition_ - Vec2(pointer.world());
    const Vec3 place = object().position();
    line_.points = {place + Vec3(clampLength(dir_, maxPower), 0), place};
    dragged(100 * length(dir_) / maxPower);
}

void Striker1::onPointerUp(const Pointer& pointer) {
    constexpr float force = 7;
    if (state_ != State::Pulled || pointer.id != finger_)
        return;
    // Measured from the striker's centre, not from where the finger went down, so dragging back
    // onto the striker calls the shot off.
    const bool noPower = distance(Vec2(pointer.world()), Vec2(object().position())) < gripRadius;
    if (noPower || pointer.cancelled || gameTime().scale == 0)
        return enter(State::Ready);

    const float power = std::min(length(dir_), maxPower);
    // Power counts squared, for finer control of soft shots: a full pull of 2.5 gives 43.75, half
    // of it about 10.9.
    rb.addImpulse(unit(dir_) * power * power * force);
    ui::playEffect("common/flick", 0.5f);
    enter(State::Shot);
    shot();
}

void Striker1::onContactEnter(const Contact& contact) {
    constexpr std::array pitches{0.9f, 1.f, 1.12f};
    if (contact.other.tag == boardTag)
        ui::playEffect("common/wall", 0.5f);
    else
        ui::playEffect("common/clack", 0.5f, decorRng().pick(pitches));
}

} // namespace thistlecap::carrom
