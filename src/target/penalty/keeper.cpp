/*
 * Moves the goalkeeper, by a finger or by itself. The first finger to press takes hold of it and
 * leads it in onFrame; without one, onStep sweeps it up and down as a robot. The two check the
 * same lock, so they never move it together. Two simpler finger controls and the builder of the
 * keeper's object complete it.
 */
#include "target/penalty/keeper.h"

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "target/common/table.h"
#include "target/penalty/pitch.h"
#include "ui/effects.h"
#include "ui/sound.h"

namespace thistlecap::penalty {
namespace {

constexpr float keeperX = 7.7f;
constexpr float keeperReach = 4; // How far a finger can take it from the middle.
constexpr auto robotArt = "penalty/robot";

// The robot's sweep is all that stands between a lone player and a goal.
constexpr float sweepReach = 3.2f;
constexpr float sweepSeconds = 2.2f;
// The sweep peaks at 2 * pi * 3.2 / 2.2, about 9.1 a second, so the limit matters just when the
// robot has to catch up from where a finger left it.
constexpr float sweepSpeedLimit = 12;

/// Moves an object to a finger's height, within a limit, unless the finger is too far to its side.
void followHeight(Object& object, const Finger& finger, float limit) {
    constexpr float sideWindow = 3;
    const Vec3 point = Camera::main()->toWorld(finger.position);
    const float x = object.position().x;
    // For the keeper at 7.7, fingers between 4.7 and 10.7 count. The object's own x is kept, so it
    // moves along its line.
    if (std::abs(point.x - x) <= sideWindow)
        object.setPosition(Vec2(x, std::clamp(point.y, -limit, limit)));
}

/// The keeper's light effect, and its sound.
void kaleciisikefekt(Object& look, Color color) {
    ui::burst(stagePosition(look), color, 170);
    ui::playEffect("common/sparkle", 0.4f);
    tween::punchScale(look, Vec3(0.2f), 0.3f);
}

} // namespace

void GizmosControlFreeKickEkstra::wear(int player) {
    // Takes the new player and compares the old one in a single step; the same player twice causes
    // no second burst. Player 0 stands for the robot, which comes without effect.
    if (std::exchange(wearing_, player) == player)
        return;
    look_.picture = player ? Picture("penalty/keeper", ui::playerTint(player)) : Picture(robotArt);
    if (player)
        kaleciisikefekt(look_.object(), ui::playerTint(player).light());
}

void GizmosControlFreeKickEkstra::onPointerDown(const Pointer& pointer) {
    // Later fingers are ignored until the first has let go.
    if (!directionChosen())
        LockedFingerID_ = pointer.id;
}

void GizmosControlFreeKickEkstra::onFrame() {
    if (!directionChosen())
        return;
    const Finger* finger = input().finger(*LockedFingerID_);
    // A stopped clock freezes the keeper, but the check below still notices a finger that is
    // lifted meanwhile.
    if (finger && gameTime().scale != 0)
        followHeight(object(), *finger, keeperReach);
    if (!finger || finger->ended())
        LockedFingerID_.reset();
}

void GizmosControlFreeKickEkstra::onStep() {
    if (directionChosen())
        return;
    Vec3 place = object().position();
    const float wanted = sweepReach * std::sin(2 * pi * gameTime().sinceLoad / sweepSeconds);
    // The wanted height follows the clock and not the keeper, so a robot that takes over in
    // mid-sweep glides towards it instead of jumping.
    place.y = moveTowards(place.y, wanted, sweepSpeedLimit * GameTime::step);
    // Moved through its body, as a kinematic one, so that the physics sees the motion when it
    // meets a ball.
    object().get<Body>()->moveTo(place);
}

void gizmoscontrol2::onFrame() {
    constexpr std::size_t mostFingers = 3;
    constexpr float limit = 14;
    // With four fingers or more nothing moves. Of several fingers near enough, the last in the
    // list decides.
    if (input().fingers().size() <= mostFingers)
        for (const Finger& finger : input().fingers())
            followHeight(object(), finger, limit);
}

void gizmosControl::onFrame() {
    const std::vector<Finger>& fingers = input().fingers();
    // Heeds the first finger alone, and just while it moves; neither a side window nor a limit
    // applies here.
    if (!fingers.empty() && fingers.front().phase == Phase::Moved)
        object().setPosition(
            Vec2(object().position().x, Camera::main()->toWorld(fingers.front().position).y));
}

GizmosControlFreeKickEkstra& addKeeper(Scene& scene) {
    Object& keeper = scene.add("keeper").tagged(keeperTag).at(keeperX, 0, target::tableDepth);
    keeper.add<CapsuleCollider>(0.75f, 3.3f).madeOf(target::cushion);
    // No force or ball can push it; its place is set by the code above.
    keeper.add<Body>(BodySettings{.gravity = false}).setKinematic(true);
    keeper.child("Player1SSKaleci").at(0, 0, -6).add<BoxCollider>(Vec3(4, 5, 1)).asTrigger();

    auto& look = keeper.child("look").add<Sprite>(robotArt, 2.4f);
    look.order = target::order::pieces;
    return keeper.add<GizmosControlFreeKickEkstra>(look);
}

} // namespace thistlecap::penalty
