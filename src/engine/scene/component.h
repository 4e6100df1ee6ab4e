#pragma once

#include "engine/core/ref.h"
#include "engine/core/shared.h"
#include "engine/core/signal.h"
#include "engine/scene/routine.h"

#include <string_view>

namespace thistlecap {

class Object;
struct Contact;
struct Pointer;

/// One piece of an object's behaviour or look. Made by Object::add, and overrides the callbacks it needs.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// The object that carries it. Works in a constructor too.
    Object& object() const { return *object_; }

    bool enabled() const { return enabled_; }
    /// A disabled component gets no start, frame, step or pointer callbacks. Its routines go on.
    void setEnabled(bool enabled);
    /// Enabled, created, and on an object that is shown.
    bool active() const { return active_; }
    /// Removes just this component, at once.
    void remove();

    /// Places its frame, late and step callbacks: lower orders run first, equal ones oldest first.
    void setUpdateOrder(int order);

    /// Starts a routine, whose first step runs at once. It ends when the object is hidden or destroyed.
    RoutineHandle run(Routine routine);
    /// Does something after a wait in game time, as a routine.
    RoutineHandle after(float delay, Action action);
    void stopRoutines();

    /// The first time the object is shown: after the whole scene, or the whole spawned object, is built.
    virtual void onCreate() {}
    /// Once, after every pending creation and before its first frame, step or contact.
    virtual void onStart() {}
    /// Each time it becomes active, and each time it stops being so.
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// When a component that was created is destroyed. What is destroyed with it can still be reached.
    virtual void onDestroy() {}

    /// Each frame, also while the game is paused.
    virtual void onFrame() {}
    /// Each frame, after routines and animation.
    virtual void onLateFrame() {}
    /// Before each physics step.
    virtual void onStep() {}

    virtual void onContactEnter(const Contact&) {}
    virtual void onContactStay(const Contact&) {}
    virtual void onContactExit(const Contact&) {}
    virtual void onTriggerEnter(const Contact&) {}
    virtual void onTriggerStay(const Contact&) {}
    virtual void onTriggerExit(const Contact&) {}

    virtual void onPointerEnter(const Pointer&) {}
    virtual void onPointerDown(const Pointer&) {}
    virtual void onPointerDrag(const Pointer&) {}
    virtual void onPointerUp(const Pointer&) {}
    virtual void onPointerClick(const Pointer&) {}
    virtual void onPointerExit(const Pointer&) {}

    /// A message from Scene::broadcast.
    virtual void onMessage(std::string_view) {}

    /// The groups of callbacks that a component overrides; the others are never dispatched to it.
    enum Interest : unsigned {
        Frames = 1,
        LateFrames = 2,
        Steps = 4,
        Contacts = 8,
        Stays = 16,
        Pointers = 32
    };
    bool wants(Interest interest) const { return (interests_ & interest) != 0; }

protected:
    Component();

private:
    friend class Object;
    friend class Scene;

    /// Brings creation and activity in line with the object's state.
    void refresh();
    void announceDestruction();

    Object* object_;
    unsigned interests_ = 0;
    int updateOrder_ = 0;
    bool enabled_ = true;
    bool built_ = false; // False while its scene or spawned object is still being put together.
    bool created_ = false;
    bool active_ = false;
    bool started_ = false;
    bool ending_ = false;
    bool ranRoutines_ = false;
};

// A callback is inherited if its name, looked up in T, is still Component's. A private override
// cannot be looked up at all, which tells the same.
#define THISTLECAP_OVERRIDES(callback)                                                                       \
    !requires {                                                                                              \
        requires std::same_as<decltype(&T::callback), decltype(&Component::callback)>;                       \
    }

/// The groups of callbacks that T overrides.
template <class T>
constexpr unsigned interestsOf() {
    constexpr bool stays = THISTLECAP_OVERRIDES(onContactStay) || THISTLECAP_OVERRIDES(onTriggerStay);
    constexpr bool contacts = THISTLECAP_OVERRIDES(onContactEnter) || THISTLECAP_OVERRIDES(onContactExit) ||
                              THISTLECAP_OVERRIDES(onTriggerEnter) || THISTLECAP_OVERRIDES(onTriggerExit);
    constexpr bool pointers = THISTLECAP_OVERRIDES(onPointerEnter) || THISTLECAP_OVERRIDES(onPointerDown) ||
                              THISTLECAP_OVERRIDES(onPointerDrag) || THISTLECAP_OVERRIDES(onPointerUp) ||
                              THISTLECAP_OVERRIDES(onPointerClick) || THISTLECAP_OVERRIDES(onPointerExit);
    constexpr bool frames = THISTLECAP_OVERRIDES(onFrame);
    constexpr bool lateFrames = THISTLECAP_OVERRIDES(onLateFrame);
    constexpr bool steps = THISTLECAP_OVERRIDES(onStep);
    return frames * Component::Frames | lateFrames * Component::LateFrames | steps * Component::Steps |
           (contacts || stays) * Component::Contacts | stays * Component::Stays |
           pointers * Component::Pointers;
}

#undef THISTLECAP_OVERRIDES

} // namespace thistlecap
