/*
 * Runs the wheel through its states: idle, turning, slowing, counting down and leaving. Each frame
 * turns the object by twice the multiplier, which climbs to full speed and later falls; once it is
 * 0 or less, the pose gives the sector, and the sector gives the game and its highlight. A
 * countdown then fades to that game's scene, unless a press, the close button or Escape cancels
 * it.
 */
#include "shell/pickers/wheel.h"

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/scene/game_time.h"

#include <fmt/core.h>

namespace thistlecap::shell {
namespace {

constexpr float fullSpeed = 20;
constexpr float gain = 0.2f;    // Each frame.
constexpr float reducer = 0.3f; // Each frame.
constexpr float countdownTime = 4;
constexpr float tickVolume = 0.3f;

} // namespace

int spinner::sectorAt(float angle) {
    // Folds the angle into -180 to 180 and counts sectors from 0 either way: 100 gives 1 + 2 = 3,
    // while 200 becomes -160 and gives 8 - 3 = 5.
    const float signedAngle = std::remainder(angle, 360.f);
    const int fromZero = static_cast<int>(std::abs(signedAngle) / sectorAngle);
    // Half a turn can come out with either sign: 540, for example, becomes -180, and 8 - 4 would
    // make it sector 4.
    if (fromZero == 4)
        return 5;
    return signedAngle >= 0 ? 1 + fromZero : 8 - fromZero;
}

int spinner::sectorOf(Quat pose) {
    // A pose gives back the angle that it was turned to only to within some 1e-5 degrees, either side.
    constexpr float readBackError = 1e-3f;
    const float angle = eulerAngles(pose).z;
    const float edge = sectorAngle * std::round(angle / sectorAngle);
    // A wheel turned to 90 may read back as 89.99999; without the snap that would be sector 2, not
    // 3.
    return sectorAt(std::abs(angle - edge) < readBackError ? edge : angle);
}

void spinner::onStart() {
    Reset();
    loading_text_.text = "Please 'Spin' Press.!";
}

void spinner::Reset() {
    // Not 0, because turn takes a multiplier of 0 or less as the end of the spin.
    multiplier_ = 1;
    for (const Ref<Animator>& highlight : spinner_items_) {
        highlight->object().scaled(1);
        highlight->setEnabled(false);
    }
}

void spinner::startSpin() {
    Reset();
    wait_time_ = countdownTime;
    state_ = State::Turning;
}

void spinner::turn_button() {
    if (state_ == State::Counting)
        close_bt();
    else if (state_ == State::Idle)
        startSpin();
    else if (state_ == State::Turning && multiplier_ >= fullSpeed)
        state_ = State::Slowing;
}

void spinner::close_bt() {
    if (state_ == State::Leaving)
        return;
    state_ = State::Idle;
    loading_text_.text = "Stopped. Spin Pressed ReTurn.";
}

void spinner::onFrame() {
    if (state_ == State::Idle && input().keyHeld(Key::Space))
        startSpin();
    if (state_ == State::Counting)
        countDown();
    else if (state_ == State::Turning || state_ == State::Slowing)
        turn();
}

void spinner::turn() {
    if (multiplier_ <= 0) {
        proccess(sectorOf(object().localRotation));
        return;
    }
    object().rotate({0, 0, -2 * multiplier_});
    if (state_ == State::Turning && multiplier_ < fullSpeed) {
        multiplier_ += gain;
        loading_text_.text = "Turning...";
    } else if (state_ == State::Slowing || input().keyHeld(Key::Space)) {
        // Held Space gets here only at full speed, and one frame of it is enough, as the state
        // then keeps the wheel slowing.
        state_ = State::Slowing;
        multiplier_ -= reducer;
        loading_text_.text = "Stopping...";
    } else {
        loading_text_.text = "Turning... Plase '<color=red>Spin</color>' to stop.";
    }
}

void spinner::proccess(int sector) {
    chosen_ = sectors[sector - 1];
    spinner_items_[sector - 1]->setEnabled(true);
    state_ = State::Counting;
    stopped();
}

void spinner::countDown() {
    if (wait_time_ <= 0) {
        // From here close_bt does nothing, so the fade that follows is not cancelled.
        state_ = State::Leaving;
        fade_.FadeToLevel(chosen_.scene);
        leaving();
        return;
    }
    wait_time_ -= gameTime().delta;
    loading_text_.text = fmt::format("'<color=red>{}</color>' Redirecting. Press Close to stop or wait {}s.",
                                     chosen_.caption, static_cast<int>(wait_time_));
    if (input().keyHeld(Key::Escape))
        close_bt();
}

spinner_touch_control::spinner_touch_control(Object& tongue)
    : tongue_(tongue), source_(object().add<AudioSource>("common/spin-tick", tickVolume)) {}

void spinner_touch_control::onTriggerEnter(const Contact&) {
    constexpr float swing = 28;
    constexpr float swingTime = 0.25f;
    source_.playOneShot(source_.clip);
    tween::punchRotation(tongue_, {0, 0, swing}, swingTime);
}

} // namespace thistlecap::shell
