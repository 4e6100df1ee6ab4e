/*
 * Turns taps, drags, keys and random play into input events and runs the frames that deliver them.
 * `tap`, `drag` and `key` run their own frames, whereas `down`, `up` and a `move` without a
 * duration only queue an event for the next frame. Numbered fingers are tracked in `State`, so
 * that a wrong order of calls throws. The spare finger is not tracked, because each gesture lifts
 * it again before it ends.
 */
#include "driver/driver_state.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"

namespace thistlecap {
namespace {

/// Taps and drags use a finger of their own, so that they never disturb the numbered ones.
constexpr int spareFinger = Input::maxFingers;

Key requireKey(std::string_view name) {
    if (const auto key = keyNamed(name))
        return *key;
    throw DriverError(fmt::format("the game knows no key named \"{}\"", name));
}

} // namespace

// Checks the finger and returns its slot for the caller to change. The slot holds the last point
// while the finger is down and is empty otherwise. It throws before anything has changed.
std::optional<Vec2>& Driver::State::finger(int id, bool expectDown) {
    if (id < 0 || id >= std::ssize(fingers))
        throw DriverError(fmt::format("there is no finger {}", id));
    if (fingers[id].has_value() != expectDown)
        throw DriverError(fmt::format("finger {} is {}", id, expectDown ? "not down" : "down already"));
    return fingers[id];
}

// The finger is already at `from`, so the first step moves on from there: four frames give shares
// of 0.25, 0.5, 0.75 and 1. The last step uses `to` itself, free of rounding from the mix.
void Driver::slide(int finger, Vec2 from, Vec2 to, int frameCount) {
    for (int frame = 1; frame <= frameCount; ++frame) {
        const float share = static_cast<float>(frame) / static_cast<float>(frameCount);
        input().touchMove(finger, frame == frameCount ? to : mix(from, to, share));
        frames();
    }
}

void Driver::runRelease() {
    frames();
    // The release may have started a scene change. The extra frame lets the caller go on in the
    // new scene.
    if (scenes().changing())
        frames();
}

void Driver::tap(const Target& target) {
    input().touchDown(spareFinger, target.locate());
    frames();
    input().touchUp(spareFinger);
    runRelease();
}

void Driver::press(std::string_view nameOrCaption, float timeout) {
    if (!waitUntil([&] { return canPress(nameOrCaption); }, timeout))
        throw DriverError::about(nameOrCaption,
                                 sees(nameOrCaption) ? "cannot be pressed" : "is not on the screen");
    // As a person would, it lets a panel spring open first. What never rests is tapped on the move.
    constexpr float longestEntrance = 0.4f;
    // Runs a frame at each test and calls less than 2 stage units of movement rest. A target that
    // can't be pressed any more ends the wait too, without being located again.
    const auto isAtRest = [&] {
        const Vec2 before = stagePoint(nameOrCaption);
        frames();
        return !canPress(nameOrCaption) || distance(before, stagePoint(nameOrCaption)) < 2;
    };
    // At most 24 frames, after which a target that still moves is tapped where it is then.
    for (int left = framesIn(longestEntrance); left > 0 && !isAtRest();)
        --left;
    tap(nameOrCaption);
}

void Driver::drag(const Target& from, const Target& to, float seconds) {
    // Both ends are fixed before the finger goes down, so a target that moves along with the drag
    // doesn't shift its end.
    const Vec2 start = from.locate();
    const Vec2 end = to.locate();
    input().touchDown(spareFinger, start);
    frames();
    // Even a drag of zero seconds makes one move, or the finger would never reach the end.
    slide(spareFinger, start, end, std::max(framesIn(seconds), 1));
    input().touchUp(spareFinger);
    runRelease();
}

void Driver::down(int finger, const Target& target) {
    // Located first, so that a target that can't be found leaves the finger's state alone.
    const Vec2 point = target.locate();
    state_->finger(finger, false) = point;
    input().touchDown(finger, point);
}

void Driver::move(int finger, const Target& target, float seconds) {
    const Vec2 to = target.locate();
    // `finger` has made sure that the slot holds a point, so the old one can be read. The new
    // point is stored before any frame runs.
    const Vec2 from = *std::exchange(state_->finger(finger, true), to);
    if (seconds > 0)
        slide(finger, from, to, framesIn(seconds));
    else
        input().touchMove(finger, to);
}

void Driver::up(int finger) {
    state_->finger(finger, true).reset();
    input().touchUp(finger);
}

void Driver::key(std::string_view name) {
    keyDown(name);
    frames();
    keyUp(name);
    runRelease();
}

void Driver::keyDown(std::string_view name) {
    input().keyDown(requireKey(name));
}

void Driver::keyUp(std::string_view name) {
    input().keyUp(requireKey(name));
}

// The last frame is kept for lifting the fingers, so that the game sees them go: one second is 59
// frames of play and one of release.
void Driver::monkey(float seconds) {
    for (int left = framesIn(seconds); left > 0 && !hasQuit(); --left) {
        if (left > 1)
            state_->monkey.act();
        else
            state_->monkey.letGo();
        frames();
    }
    // Covers a game that quit early, where the loop ends before its releasing frame.
    state_->monkey.letGo();
}

} // namespace thistlecap
