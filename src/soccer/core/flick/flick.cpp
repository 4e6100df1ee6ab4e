/*
 * Follows one finger from press to release and turns its pull into an impulse on the body. Each
 * frame either cancels, clears or updates the pull, and then handles the lift; every change of
 * pull goes through setPull, which keeps the guide in step.
 */
#include "soccer/core/flick/flick.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"

namespace thistlecap::soccer {
namespace {

/// A finger that strays less than this on the stage is tapping, even at the very edge of a wide piece.
constexpr float tapSlack = 6;

} // namespace

void Flick::onPointerDown(const Pointer& pointer) {
    // A second finger can't take over a piece that is already held.
    if (!held())
        finger_ = pointer.id;
}

void Flick::onFrame() {
    if (!held())
        return;
    const Finger* finger = input().finger(*finger_);
    if (!finger || gameTime().scale == 0)
        return letGo();

    // Once a drag, it stays one, even if the finger returns to where it started.
    dragged_ = dragged_ || distance(finger->position, finger->start) > tapSlack;
    // The finger is kept while shooting is barred, so aiming can resume without a new press.
    if (!mayShoot())
        setPull({});
    else if (dragged_ && !aimFrozen())
        pullTo(finger->position);

    if (finger->ended())
        release();
}

void Flick::onDestroy() {
    if (guide_)
        guide_->object().destroy();
}

void Flick::letGo() {
    if (!held())
        return;
    // State is cleared first, so onCancel finds the piece neither held nor aiming.
    dropFinger();
    onCancel();
}

void Flick::dropFinger() {
    finger_.reset();
    dragged_ = false;
    setPull({});
}

void Flick::pullTo(Vec2 stagePoint) {
    const Vec3 place = object().position();
    // Drawn again on each pull; the shot uses the last draw.
    powerPerUnit_ = rng().between(rules.weakest, rules.strongest);
    setPull({Vec2(Camera::main()->toWorld(stagePoint, place.z) - place)});
    onPull();
}

void Flick::setPull(Pull pull) {
    pull_ = pull;
    // The guide is no child of the piece, which may roll, spin or be scaled.
    if (!guide_ && aiming())
        guide_ = scene().add("aim guide").add<AimGuide>();
    if (!guide_)
        return;

    guide_->object().setShown(aiming()).at(object().drawnPosition());
    guide_->pull = pull;
    guide_->look = look;
    guide_->teamAim = team().value_or(TeamSettings{}).aim;
}

void Flick::release() {
    if (!aiming())
        return letGo();

    // Must come before dropFinger, which clears the pull.
    const Vec2 impulse = rules.impulse(pull_, powerPerUnit_, team().value_or(TeamSettings{}).power);
    dropFinger();
    object().get<Body>()->addImpulse(Vec3(impulse, 0));
    onShot(length(impulse));
}

} // namespace thistlecap::soccer
