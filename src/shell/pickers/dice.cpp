/*
 * Runs the dice picker from the waiting die to the change of scene. Opening it spawns a die that
 * hangs still, and a swipe throws it towards the point of release. A routine then waits for the
 * die to rest, moves the camera in, reads the upper face and counts down to that face's game.
 * Closing the picker destroys the die, so the routine checks its reference after each wait until
 * the face is read.
 */
#include "shell/pickers/dice.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/contact.h"
#include "engine/scene/game_time.h"
#include "ui/sound.h"

#include <fmt/core.h>

namespace thistlecap::shell {
namespace {

constexpr Vec3 worldUp{0, 1, 0};

Vec3 randomAngles() {
    const auto angle = [] { return rng().below(180); };
    return {angle(), angle(), angle()};
}

} // namespace

int Dice::GetDiceCount() const {
    // A flat die gives 1 for its upper face. Balanced on a corner, three faces give about 0.577
    // each, which falls below the limit and counts as none.
    constexpr float clearlyUp = 0.6f;
    int pips = 0;
    for (const Face& face : faces)
        if (dot(object().rotation() * face.normal, worldUp) > clearlyUp)
            pips = face.pips;
    return pips;
}

void Dice::onContactEnter(const Contact& contact) {
    constexpr float loudestSpeed = 8;
    // Volume grows with the speed of the impact: 4 gives half, 8 and above give full.
    ui::playEffect("common/dice-hit", clamp01(length(contact.relativeVelocity) / loudestSpeed));
}

// A critically damped spring.
void focus_camera::onFrame() {
    if (!focus_obje)
        return;
    const Vec3 target = focus_obje->position();
    const Vec3 desired{target.x, object().position().y, target.z};
    const float rate = 2 / m_DampTime;
    // The exact solution for a target at rest, so a long frame cannot make it overshoot wildly. At
    // the default damp time the rate is 2 / 0.2 = 10. With a delta of 0 nothing moves. The damp
    // time must not be 0.
    const float decay = std::exp(-rate * gameTime().delta);
    const Vec3 gap = object().position() - desired;
    const Vec3 push = (velocity_ + rate * gap) * gameTime().delta;
    velocity_ = (velocity_ - rate * push) * decay;
    object().setPosition(desired + (gap + push) * decay);
}

DiceSwipeControl::DiceSwipeControl(Parts parts)
    : parts_(std::move(parts)), cameraHome_(parts_.dicePlayCam.object().position()),
      wideView_(parts_.camera.fieldOfView) {}

void DiceSwipeControl::start_dice_generate() {
    constexpr Vec3 waitingPlace{0, -0.5f, 3};
    // Clears away an earlier die and puts the camera back before a new one is spawned.
    close_panel();
    Object& die = scene().spawn("die", parts_.orignalDice);
    diceClone_ = die.at(cameraHome_ + waitingPlace).turned(randomAngles()).get<Body>();
    // Keeps the die hanging until throwTowards lets it go.
    diceClone_->setKinematic(true);
}

void DiceSwipeControl::close_panel() {
    // The member is emptied first, so it never refers to a destroyed die. With no die this does
    // nothing.
    if (const Ref<Body> die = std::exchange(diceClone_, nullptr))
        die->object().destroyNow();
    swiping_ = false;
    parts_.gui.object().hide();
    parts_.result.hide();
    parts_.dicePlayCam.setEnabled(false);
    parts_.dicePlayCam.object().setPosition(cameraHome_);
    parts_.camera.fieldOfView = wideView_;
}

void DiceSwipeControl::onFrame() {
    if (!diceClone_ || !isDiceThrowable_)
        return;
    // The tap that opened the picker ends here too, and must not use up the throw.
    const Mouse mouse = input().freeMouse();
    // Remembers a press until the release, which can come many frames later. A release alone
    // throws nothing.
    swiping_ = swiping_ || mouse.pressed;
    if (swiping_ && mouse.released)
        throwTowards(mouse.position);
}

void DiceSwipeControl::throwTowards(Vec2 stagePoint) {
    constexpr float aimDepth = 25;
    constexpr float lift = 12;
    constexpr float push = 30;
    constexpr float twist = 1000;
    const Object& eye = parts_.camera.object();
    const Vec3 from = eye.position();
    // The point under the pointer on a plane 25 units ahead of the camera, facing it.
    const Vec3 to = parts_.camera.ray(stagePoint).onPlane(from + eye.forward() * aimDepth, eye.forward());

    Body& die = *diceClone_;
    die.setKinematic(false);
    die.object().turned(randomAngles());
    die.addAngularImpulse(cross(to, from) * twist);
    // Scaled by mass, so that a heavier die flies the same way.
    die.addForce((to - from + worldUp * lift) * push * die.mass);
    ui::playEffect("common/whoosh");

    isDiceThrowable_ = false;
    parts_.random_button.hide();
    run(awaitResult(die));
}

// Closing the picker destroys the die, which ends this.
Routine DiceSwipeControl::awaitResult(Ref<Body> die) {
    constexpr float leastRollTime = 1;
    constexpr float restingSpeed = 0.05f;
    constexpr float closeView = 20;
    constexpr float zoomSpeed = 20;
    constexpr float finalYaw = -90;

    // A die just released may still be slow enough to pass for one at rest.
    co_await seconds(leastRollTime);
    while (die && die->speed() > restingSpeed)
        co_await nextFrame();
    if (!die)
        co_return;
    parts_.dicePlayCam.focus_obje = die->object();
    parts_.dicePlayCam.setEnabled(true);
    parts_.dicePlayCam.object().setRotation(noRotation);
    while (die && parts_.camera.fieldOfView >= closeView) {
        parts_.camera.fieldOfView -= zoomSpeed * gameTime().delta;
        co_await nextFrame();
    }
    if (!die)
        co_return;

    gameTime().scale = 1;
    const Quat pose = die->object().rotation();
    // Turns the die about the vertical to a fixed yaw. That leaves the same face up, so the count
    // below is not affected.
    die->object().setRotation(aroundAxis(worldUp, finalYaw - eulerAngles(pose).y) * pose);
    const int face = die->object().get<Dice>()->GetDiceCount();
    const int index = wrap(face - 1, std::ssize(choices)); // No clear face counts as a six.
    picked(index);
    co_await announce(choices[index]);
}

Routine DiceSwipeControl::announce(Choice choice) {
    constexpr float countdownTime = 4;
    parts_.gui.object().show();
    parts_.result.show();
    for (float wait_time = countdownTime; wait_time >= 0;) {
        wait_time -= gameTime().delta;
        // The time is reduced before it is shown, so the text starts at 3, and the cast turns the
        // last, slightly negative value into 0.
        parts_.gui.text = fmt::format("{}. Redirect {} s ...", choice.caption, static_cast<int>(wait_time));
        co_await nextFrame();
    }
    parts_.gui.text = choice.caption;
    parts_.fade.FadeToLevel(choice.scene);
}

} // namespace thistlecap::shell
