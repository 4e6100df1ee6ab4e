/*
 * Reads fingers, mouse and keys each frame and turns them into markers, a wheel spin, a slung body
 * or a sliding bar. The wheel keeps the handle of its running spin between frames, and ballhareket
 * keeps the point where the press began. The bars share one Directions record, whose factors scale
 * and can reverse their movement.
 */
#include "shell/utilities/controls.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/stage.h"
#include "engine/scene/game_time.h"
#include "ui/sound.h"

namespace thistlecap::shell {

noneSelectSound::noneSelectSound(Template marker, Clip sound, float markerDepth)
    : NoneSelectobje_(std::move(marker)), NoneSelect_(std::move(sound)), markerDepth_(markerDepth),
      source_(object().add<AudioSource>()) {}

void noneSelectSound::onFrame() {
    constexpr float volume = 0.7f;
    const Camera* camera = Camera::main();
    for (const Finger& finger : input().freeFingers()) {
        // Only the frame in which a touch begins counts, so a finger held down leaves one marker.
        if (!camera || !finger.began())
            continue;
        const Ray ray = camera->ray(finger.position);
        const auto hit = physics().raycast(ray);
        if (!hit || hit->object->tag != "empty box")
            continue;
        Object& marker = scene().spawn("NoneSelect", NoneSelectobje_);
        // The marker takes x and y from the ray's origin, not from the hit, and its depth from
        // markerDepth_.
        marker.at(Vec2(ray.origin), markerDepth_).setRotation(object().rotation());
        ui::playEffect(source_, NoneSelect_, volume);
    }
}

void SpinWheel::onFrame() {
    // A spin in progress ignores the key. Both lists need entries, as spin() divides by the number
    // of prizes and picks a curve.
    if (!input().keyPressed(Key::Space) || spinning_.running() || prize_.empty() || animationCurves_.empty())
        return;
    const int turns = rng().between(1, 3);
    spinning_ = run(spin(turns, rng().below(static_cast<int>(prize_.size()))));
}

Routine SpinWheel::spin(int turns, int item) {
    constexpr float secondsPerTurn = 5;
    const int anglePerItem = 360 / static_cast<int>(prize_.size());
    const float from = eulerAngles(object().localRotation).z;
    // The target is an absolute angle: with 8 prizes, item 3 and 2 turns give 45 * 3 + 720 = 855,
    // reached in 10 seconds from wherever the wheel rested.
    const auto to = static_cast<float>(anglePerItem * item + 360 * turns);
    const float duration = secondsPerTurn * static_cast<float>(turns);
    const Ease curve = rng().pick(animationCurves_);
    for (float elapsed = 0; elapsed < duration; elapsed += gameTime().delta) {
        object().turned(mix(from, to, eased(curve, elapsed / duration)));
        co_await nextFrame();
    }
    // The last step of the loop lies short of the full duration, so the exact target is set here.
    object().turned(to);
    log::debug("Prize: {}", prize_[item]);
}

void ballhareket::onFrame() {
    const Mouse& mouse = input().mouse();
    const Vec3 point{mouse.position.x / stage().size.x + 0.5f, 0, 0};
    if (mouse.pressed) {
        pressPoint_ = point;
        lr_->points = {point};
    } else if (mouse.held) {
        lr_->points = {pressPoint_, point};
    } else if (mouse.released) {
        lr_->points.clear();
        // Press point minus release point turns the impulse against the pull: from 0.2 to 0.5 it
        // is -0.3 * 10 = -3 along x.
        rb_->addImpulse(clampLength(pressPoint_ - point, maxDrag) * power);
    }
}

void denemekodu::onStart() {
    // The record is shared, so the start of either bar puts both players' factors back to 1.
    shared<Directions>() = {};
}

void denemekodu::onFrame() {
    constexpr float reach = 4.15f;
    const bool firstPlayer = object().tag == "PlayerBar";
    // The first finger is read below, so the list must not be empty.
    if (input().fingers().empty() || (!firstPlayer && object().tag != "Player2Bar"))
        return;
    const float pixelsUp = input().fingers().front().delta.y * stage().pixelsPerUnit();
    const float z = object().position().z;
    if ((z <= -reach && pixelsUp < 0) || (z >= reach && pixelsUp > 0))
        return;
    const Directions& directions = shared<Directions>();
    const float factor = firstPlayer ? directions.changeDirection1 : directions.changeDirection2;
    object().move(object().forward() * (pixelsUp * gameTime().delta * factor));
}

} // namespace thistlecap::shell
