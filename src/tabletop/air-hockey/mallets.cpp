/*
 * Moves the mallets, whether driven by a person or by the computer. Both kinds share the placing:
 * `Place` holds the mallet on its spot, and `canMove_` keeps the frame and step handlers idle
 * until the wait is over. In `onFrame` each picks what it wants, in its zone's own coordinates,
 * and in `onStep` it acts on the physics body. A person's mallet is moved as a kinematic body
 * towards a target, while the computer's becomes dynamic on release and is driven by impulses.
 */
#include "tabletop/air-hockey/mallets.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/contact.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"

namespace thistlecap::air_hockey {

Mallet::Mallet(int number, float zoneBack)
    : malletNumber(number), zone(number, zoneBack), body(*object().get<Body>()) {}

// Stopping the earlier wait makes a repeated call start the two seconds afresh; otherwise the
// older wait could release the mallet too soon.
void Mallet::Place() {
    placing_.stop();
    placing_ = run(waitForService());
}

Routine Mallet::waitForService() {
    constexpr float serviceDelayMax = 2;
    co_await unpaused();
    canMove_ = false;
    body.setKinematic(true);
    object().at(inWorld(zone.toRink(Zone::spawnPosition)));
    forget();
    // Paused frames add nothing, so the wait counts time in play.
    for (float waited = 0; waited < serviceDelayMax; waited += gamePause() ? 0 : gameTime().delta)
        co_await nextFrame();
    canMove_ = true;
    onRelease();
}

// Ends a wait in progress, which could otherwise release a disabled mallet. It needs another
// `Place` before it moves again.
void Mallet::onDisable() {
    placing_.stop();
    canMove_ = false;
    forget();
}

void Mallet::armLater() {
    sesbekletbool = false;
    after(armingDelay, [this] { sesbekletbool = true; });
}

void MalletPlayerScript::forget() {
    target_ = Zone::spawnPosition;
    multiTouchWarningWasShown_ = false;
}

void MalletPlayerScript::onFrame() {
    if (!mayMove())
        return;
    // With several fingers down, each acceptable one replaces the target, so the last wins; a
    // hovering mouse then overrides them.
    for (const Finger& finger : input().freeFingers())
        aimAt(finger.position);
    if (const Mouse& mouse = input().mouse(); mouse.hovering && !mouse.onWidget) {
        warnOfMouse();
        aimAt(mouse.position);
    }
}

void MalletPlayerScript::aimAt(Vec2 stagePoint) {
    constexpr float range = 10;
    const Ray ray = Camera::main()->ray(stagePoint);
    const Vec3 hit = ray.onPlane(Vec3(0), {0, 1, 0});
    // A ray that doesn't point down can't meet the table in front of the camera.
    if (ray.direction.y >= 0 || distance(hit, ray.origin) > range)
        return;
    const Vec2 local = zone.toLocal(onRink(hit));
    // With two players, points from 0.5 onwards in this zone are ignored, so that a finger meant
    // for the other mallet doesn't pull this one.
    if (gameMode == GameMode::OnePlayer || local.y < 0.5f)
        target_ = local;
}

void MalletPlayerScript::warnOfMouse() {
    // `exchange` is reached in two-player mode alone and sets the flag as it reads it, so the
    // warning comes once until `forget` clears it.
    if (gameMode == GameMode::TwoPlayers && !std::exchange(multiTouchWarningWasShown_, true))
        log::warning("Your device is not compatible with this game mode ! You need to run it on a "
                     "multi-touch enabled device.");
}

void MalletPlayerScript::onStep() {
    // Else a tap far from the mallet could blast the puck into a goal before its speed is capped.
    constexpr float longestStride = 0.25f;
    if (!mayMove())
        return;
    const Vec2 goal = insideRim(zone.toRink(humanReach(target_)), malletRadius);
    body.moveTo(inWorld(moveTowards(onRink(object().localPosition), goal, longestStride)));
}

void MalletPlayerScript::onContactEnter(const Contact& contact) {
    constexpr float pushForce = 10;
    if (!enabled() || contact.other.tag != puckTag)
        return;
    topadeymepartical_.play();
    // The effect plays at every touch of the puck, but the sound and the push wait until they are
    // armed again, so a quick series of touches doesn't repeat them.
    if (!sesbekletbool)
        return;
    armLater();
    playSound("common/clack", 0.8f);
    contact.other.get<Body>()->addForce({0, 0, -endOf(malletNumber) * pushForce});
}

// Adopting a plan, even the same one, restarts the count that delays the next decision.
void MalletCpuScript::adopt(Plan plan) {
    actionState_ = plan;
    actionDelayCount_ = 0;
}

void MalletCpuScript::onFrame() {
    constexpr float limit = 0.47f;
    constexpr int actionDelay = 15;
    if (!mayMove())
        return;
    // This restarts the count each frame, so the mallet guards for a while after the puck is back.
    if (!puck_.object().visible())
        return adopt(Plan::Defense);
    const Vec2 puck = onRink(puck_.object().localPosition);
    puckTarget_ = zone.toLocal(puck);

    const Vec2 place = zonePosition();
    if (const Vec2 kept = glm::clamp(place, -limit, limit); kept != place)
        object().at(inWorld(zone.toRink(kept)));

    const bool puckIsInZone = puck.y * endOf(malletNumber) >= 0;
    // With a delay of 15, the choice is made on the 16th frame after the last plan was adopted.
    if (++actionDelayCount_ > actionDelay)
        adopt(puckIsInZone ? Plan::Attack : Plan::Defense);
}

void MalletCpuScript::onStep() {
    constexpr Vec2 attackStepBack{0, 0.02f};
    if (!mayMove())
        return;
    if (actionState_ == Plan::Attack)
        push(puckTarget_ - (zonePosition() + attackStepBack), 2);
    else if (actionState_ == Plan::Defense)
        defend();
}

void MalletCpuScript::defend() {
    constexpr Vec2 defensePosition{0, -0.4f};
    constexpr float farAway = 1.3f;
    constexpr float threateningSpeed = 2;
    constexpr float nearEnoughSquared = 0.002f;
    const bool threatened = puckTarget_.y <= farAway && puck_.body().speed() >= threateningSpeed;
    // Against a fast puck it keeps its depth of -0.4 and follows the puck sideways; otherwise it
    // returns to the middle.
    const Vec2 aim = threatened ? Vec2(puckTarget_.x, defensePosition.y) : defensePosition;
    const Vec2 way = aim - zonePosition();
    // Within about 0.045 of the spot it stops, as more impulses would make it jitter around it.
    if (dot(way, way) > nearEnoughSquared)
        push(way, 1);
    else
        body.stop();
}

void MalletCpuScript::push(Vec2 way, float impulse) {
    // The direction is cut to unit length, so the push is equally strong at any distance. The sign
    // turns the zone's directions into the rink's.
    body.addImpulse(inWorld(-endOf(malletNumber) * impulse * unit(way)));
}

void MalletCpuScript::onContactEnter(const Contact& contact) {
    if (enabled() && sesbekletbool && contact.other.tag == puckTag)
        playSound("common/clack", 0.7f, 0.9f);
}

void MalletCpuScript::onContactExit(const Contact& contact) {
    // Backing off after a hit keeps it from shoving the puck along.
    if (enabled() && contact.other.tag == puckTag)
        adopt(Plan::Defense);
}

} // namespace thistlecap::air_hockey
