/*
 * Compares what lies under each finger with what its Track remembers from earlier frames, and
 * sends the differences as enter, exit, down, drag, up and click. The mouse has one Track for
 * hovering and pressing, and goes through either route or hover in a frame. A press remembers its
 * receiver, so later drags and the up reach it wherever the finger is, unless a grabber takes the
 * finger over.
 */
#include "engine/input/pointer_router.h"

#include "engine/input/picking.h"
#include "engine/scene/scene.h"
#include "engine/widgets/touch_area.h"

namespace thistlecap {
namespace {

void send(Object* receiver, void (Component::*callback)(const Pointer&), const Pointer& pointer) {
    // Callers pass on empty references freely, so nobody to send to is a normal case.
    if (!receiver)
        return;
    scene().runStarts();
    // By index, because a handler may add components.
    for (std::size_t i = 0, count = receiver->components().size(); i < count; ++i) {
        // The count was taken before the first call, so a component that a handler adds does not
        // get this event.
        Component& component = *receiver->components()[i];
        if (component.active() && component.wants(Component::Pointers))
            (component.*callback)(pointer);
    }
}

/// The nearest area, from the pressed object upwards, that takes drags.
TouchArea* findGrabber(const Object* pressed) {
    for (const Object* level = pressed; level; level = level->parent())
        if (TouchArea* area = level->get<TouchArea>(); area && area->active() && area->grabDistance)
            return area;
    return nullptr;
}

/// The farthest area, from the hit object upwards, that takes one finger at a time: one that lies on it
/// is held with it.
TouchArea* findOneFingerArea(const Object* hit) {
    TouchArea* farthest = nullptr;
    for (const Object* level = hit; level; level = level->parent())
        if (TouchArea* area = level->get<TouchArea>(); area && area->active() && area->oneFingerAtATime)
            farthest = area;
    return farthest;
}

} // namespace

void PointerRouter::update() {
    input().advance([](Vec2 point) { return pick(point).area != nullptr; });

    bool mouseIsFinger = false;
    for (const Finger& finger : input().fingers()) {
        // The finger's id is the index into fingers_, so it must be less than Input::maxFingers.
        route(finger, finger.isMouse ? mouse_ : fingers_[finger.id]);
        mouseIsFinger |= finger.isMouse;
    }
    if (!mouseIsFinger)
        hover(input().mouse());
}

void PointerRouter::route(const Finger& finger, Track& track) {
    // The pressed area is passed along so that it gets its more generous edge.
    const Pick hit = pick(finger.position, track.pressedArea.get());
    if (finger.began()) {
        TouchArea* oneFinger = findOneFingerArea(hit.object);
        track.swallowed = isHeldByAnother(oneFinger, track);
        track.oneFinger = track.swallowed ? nullptr : oneFinger;
    }
    if (track.swallowed) {
        // The frame in which it lifts is still swallowed, and the next press on this Track starts
        // afresh.
        track.swallowed = !finger.ended();
        return;
    }

    const Pointer pointer{finger.id,    finger.position, finger.delta,
                          finger.start, hit.object,      finger.phase == Phase::Cancelled};
    enter(track, hit.receiver, pointer);

    if (finger.began()) {
        track.pressed = hit.receiver;
        track.pressedArea = hit.area;
        track.grabber = hit.receiver ? findGrabber(hit.object) : nullptr;
        send(hit.receiver, &Component::onPointerDown, pointer);
    }
    // A pressed object that was hidden gets no drag, up or click, and no grabber takes over. What
    // was entered is kept so that its exit can still be sent, and the one-finger area stays held
    // until the finger lifts.
    if (track.pressed && !track.pressed->visible())
        track = {.entered = track.entered, .oneFinger = track.oneFinger};
    // Goes before the drag, so that this frame's movement already reaches the new owner.
    handOverIfGrabbed(track, pointer);
    if (finger.delta != Vec2(0))
        send(track.pressed.get(), &Component::onPointerDrag, pointer);
    if (!finger.ended())
        return;

    // The Track is cleared before the handlers run, which also frees its one-finger area.
    const Ref<Object> pressed = std::exchange(track, {.entered = track.entered}).pressed;
    send(pressed.get(), &Component::onPointerUp, pointer);
    // Receivers are compared, not hit objects: down on a button's label and up on its icon is
    // still a click.
    if (!pointer.cancelled && pressed == hit.receiver)
        send(pressed.get(), &Component::onPointerClick, pointer);
    // A lifted finger is over nothing, but the mouse stays where it is.
    if (!finger.isMouse)
        enter(track, nullptr, pointer);
}

bool PointerRouter::isHeldByAnother(const TouchArea* area, const Track& track) const {
    const auto holds = [&](const Track& other) { return &other != &track && other.oneFinger.get() == area; };
    // Idle Tracks hold a null area, so without the first test a null area would count as held.
    return area && (holds(mouse_) || std::ranges::any_of(fingers_, holds));
}

void PointerRouter::hover(const Mouse& mouse) {
    const Pick hit = mouse.hovering ? pick(mouse.position) : Pick{};
    // It starts where it is, so that Pointer uses the camera under the mouse.
    enter(mouse_, hit.receiver, {Pointer::hoverId, mouse.position, mouse.delta, mouse.position, hit.object});
}

void PointerRouter::enter(Track& track, Object* receiver, const Pointer& pointer) {
    if (track.entered == receiver)
        return;
    send(std::exchange(track.entered, receiver).get(), &Component::onPointerExit, pointer);
    send(receiver, &Component::onPointerEnter, pointer);
}

void PointerRouter::handOverIfGrabbed(Track& track, const Pointer& pointer) {
    TouchArea* grabber = track.grabber.get();
    // With a grabDistance of 10, a finger that went from (0, 0) to (6, 8) has come exactly far
    // enough.
    if (!grabber || !grabber->grabDistance ||
        distance(pointer.start, pointer.position) < *grabber->grabDistance)
        return;
    // One takeover for each press.
    track.grabber = nullptr;
    Object* receiver = pointerReceiver(grabber->object());
    // The grabber's receiver already has the finger, and needs no second down.
    if (track.pressed == receiver)
        return;

    Pointer taken = pointer;
    // Tells the old receiver that no click will follow.
    taken.cancelled = true;
    send(std::exchange(track.pressed, receiver).get(), &Component::onPointerUp, taken);
    track.pressedArea = grabber;
    send(receiver, &Component::onPointerDown, pointer);
}

} // namespace thistlecap
