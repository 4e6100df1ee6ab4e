/*
 * Queues what the window feeds and applies it in advance(), so that answers stay the same
 * throughout a frame. The real mouse joins the touch queue under a source of its own. advance()
 * settles keys, then fingers, then which fingers widgets took, and lastly the mouse, which copies
 * the finger it follows. Events that would hide a press or a release go back into their queue for
 * a later frame.
 */
#include "engine/input/input.h"

#include "engine/core/shared.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace thistlecap {
namespace {

// Reserved: a touch fed with this number would pass for the mouse.
constexpr std::int64_t mouseSource = std::numeric_limits<std::int64_t>::min();

} // namespace

Input& input() {
    return shared<Input>();
}

const Finger* Input::finger(int id) const {
    const auto found = std::ranges::find(fingers_, id, &Finger::id);
    return found == fingers_.end() ? nullptr : &*found;
}

Mouse Input::freeMouse() const {
    Mouse mouse = mouse_;
    if (mouse.onWidget)
        mouse.pressed = mouse.held = mouse.released = false;
    return mouse;
}

void Input::touchDown(std::int64_t source, Vec2 position) {
    // A touch ends hovering, while a press of the real mouse confirms it.
    fedHovering_ = source == mouseSource;
    touchEvents_.push_back({TouchEvent::Kind::Down, source, position});
}

void Input::touchMove(std::int64_t source, Vec2 position) {
    touchEvents_.push_back({TouchEvent::Kind::Move, source, position});
}

void Input::touchUp(std::int64_t source) {
    touchEvents_.push_back({TouchEvent::Kind::Up, source});
}

void Input::mouseMove(Vec2 position) {
    fedMousePosition_ = position;
    fedHovering_ = true;
    touchMove(mouseSource, position);
}

void Input::mouseDown(Vec2 position) {
    fedMousePosition_ = position;
    touchDown(mouseSource, position);
}

void Input::mouseUp(Vec2 position) {
    fedMousePosition_ = position;
    // An Up event carries no position of its own, so a move goes first and the finger ends where
    // the button came up.
    touchMove(mouseSource, position);
    touchUp(mouseSource);
}

void Input::mouseWheel(float notches) {
    fedWheel_ += notches;
}

void Input::mouseLeave() {
    fedHovering_ = false;
}

void Input::keyDown(Key key) {
    keyEvents_.push_back({key, true});
}

void Input::keyUp(Key key) {
    keyEvents_.push_back({key, false});
}

void Input::cancelAll() {
    fedHovering_ = false;
    // Presses still in the queue are dropped and never show. Fingers and keys already down are let
    // go through the queue, so the next frame reports their end as usual.
    touchEvents_.clear();
    for (const Finger& finger : fingers_)
        touchEvents_.push_back({TouchEvent::Kind::Cancel, finger.source});

    keyEvents_.clear();
    for (std::size_t key = 0; key < keysHeld_.size(); ++key) {
        if (keysHeld_[key])
            keyUp(static_cast<Key>(key));
    }
}

void Input::advance(const std::function<bool(Vec2)>& isWidgetAt) {
    advanceKeys();
    advanceFingers();

    freeFingers_.clear();
    for (Finger& finger : fingers_) {
        if (finger.began())
            finger.onWidget = isWidgetAt(finger.position);
        if (!finger.onWidget)
            freeFingers_.push_back(finger);
    }

    // Comes after the loop above, since it copies `onWidget` from the acting finger.
    advanceMouse();
    // With no press to follow, the widget under the pointer decides. During a press and in its
    // release frame, the finger's answer stands.
    if (mouse_.hovering && !mouse_.held && !mouse_.released)
        mouse_.onWidget = isWidgetAt(mouse_.position);
}

void Input::advanceKeys() {
    keysPressed_.reset();
    keysReleased_.reset();
    // The queue is emptied first, so that events put off can be appended in their old order. Down,
    // up, down fed at once take three frames to show.
    for (const KeyEvent& event : std::exchange(keyEvents_, {})) {
        const std::size_t key = index(event.key);
        // A key changes once a frame at most, so that no quick tap is lost.
        if (keysPressed_[key] || keysReleased_[key]) {
            keyEvents_.push_back(event);
        } else if (keysHeld_[key] != event.down) {
            keysHeld_[key] = event.down;
            (event.down ? keysPressed_ : keysReleased_).set(key);
        }
    }
}

void Input::advanceFingers() {
    // Ended fingers go here, one frame after their end was shown, and before new events, so that a
    // source can come down again.
    std::erase_if(fingers_, [](const Finger& finger) { return finger.ended(); });
    for (Finger& finger : fingers_) {
        finger.phase = Phase::Still;
        finger.delta = {0, 0};
    }
    for (const TouchEvent& event : std::exchange(touchEvents_, {})) {
        if (!apply(event))
            touchEvents_.push_back(event);
    }
}

/// Returns false if the event has to wait for a later frame.
bool Input::apply(const TouchEvent& event) {
    const auto finger = std::ranges::find(fingers_, event.source, &Finger::source);
    if (finger == fingers_.end()) {
        // A finger beyond the tenth is ignored, and so are its later moves and its lift, which
        // find no finger.
        if (event.kind == TouchEvent::Kind::Down && fingers_.size() < maxFingers)
            addFinger(event);
        return true;
    }
    // The first and the last frame of a finger take no more events. A tap fed at once begins in
    // one frame and ends in the next.
    if (finger->began() || finger->ended())
        return false;

    if (event.kind == TouchEvent::Kind::Up) {
        finger->phase = Phase::Ended;
    } else if (event.kind == TouchEvent::Kind::Cancel) {
        finger->phase = Phase::Cancelled;
    } else if (event.position != finger->position) {
        finger->phase = Phase::Moved;
        // Several moves in one frame add up: from x 10 to 12 to 15 gives a delta of 5.
        finger->delta += event.position - finger->position;
        finger->position = event.position;
    }
    return true;
}

void Input::addFinger(const TouchEvent& event) {
    int id = 0;
    // With ids 0 and 2 in use, the new finger gets 1. Fewer than ten fingers are down here, so the
    // id is 9 at most.
    while (finger(id))
        ++id;
    fingers_.push_back({.id = id,
                        .position = event.position,
                        .start = event.position,
                        .isMouse = event.source == mouseSource,
                        .source = event.source});
}

void Input::advanceMouse() {
    const Vec2 before = mouse_.position;
    mouse_ = {.position = before, .wheel = std::exchange(fedWheel_, 0.0f), .hovering = fedHovering_};

    if (!mouseFinger_) {
        // A finger must have just begun to become the mouse, so one that was already down doesn't
        // take over when the acting finger lifts.
        const auto first = std::ranges::find_if(fingers_, &Finger::began);
        if (first != fingers_.end())
            mouseFinger_ = first->id;
    }
    if (mouseFinger_) {
        // Never null: a finger is removed a frame after it ends, and `mouseFinger_` is reset in
        // the frame of the end.
        const Finger& acting = *finger(*mouseFinger_);
        mouse_.position = acting.position;
        mouse_.delta = acting.delta;
        mouse_.pressed = acting.began();
        mouse_.held = !acting.ended();
        mouse_.released = acting.ended();
        mouse_.onWidget = acting.onWidget;
        if (acting.ended())
            mouseFinger_.reset();
    } else if (mouse_.hovering && fedMousePosition_) {
        mouse_.position = *fedMousePosition_;
        mouse_.delta = mouse_.position - before;
    }
}

} // namespace thistlecap
