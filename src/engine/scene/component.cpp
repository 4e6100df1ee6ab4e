/*
 * Carries a component through creation, activity and its end. setEnabled and announceDestruction
 * change a flag and leave it to refresh to work out which callbacks are due. Routines run in the
 * shared Scheduler.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/shared.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

namespace thistlecap {
namespace {

Routine waitThen(float delay, Action action) {
    co_await seconds(delay);
    action();
}

} // namespace

// Takes the object out of the scene's `receiver_` and leaves null there, so one setting serves one
// component.
Component::Component() : object_(std::exchange(scene().receiver_, nullptr)) {
    if (!object_)
        log::fatal("components are made by Object::add");
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refresh();
}

void Component::remove() {
    announceDestruction();
    expire();
    scene().hasDead_ = true;
}

void Component::setUpdateOrder(int order) {
    updateOrder_ = order;
    scene().orderChanged_ = true;
}

RoutineHandle Component::run(Routine routine) {
    if (ending_ || !object_->visible())
        return {};
    ranRoutines_ = true;
    return shared<Scheduler>().start(*this, std::move(routine));
}

RoutineHandle Component::after(float delay, Action action) {
    return run(waitThen(delay, std::move(action)));
}

void Component::stopRoutines() {
    if (std::exchange(ranRoutines_, false))
        shared<Scheduler>().stopAllOf(*this);
}

void Component::refresh() {
    if (!object_->visible())
        stopRoutines();
    // `created_` is set before the callback, so that a refresh from within onCreate does not
    // create it again.
    if (built_ && !created_ && !ending_ && object_->visible()) {
        created_ = true;
        onCreate();
    }
    const bool active = created_ && enabled_ && !ending_ && object_->visible();
    if (active == active_)
        return;
    // Stored before the callbacks, so that a nested refresh compares with the new state.
    active_ = active;
    if (!active) {
        onDisable();
        return;
    }
    if (!started_)
        scene().unstarted_.push_back(this);
    onEnable();
}

// Setting `ending_` first makes refresh find the component inactive, so an active one gets
// onDisable before onDestroy. A second call does nothing.
void Component::announceDestruction() {
    if (std::exchange(ending_, true))
        return;
    stopRoutines();
    refresh();
    if (created_)
        onDestroy();
}

} // namespace thistlecap
