/*
 * Owns every object and runs the callbacks of their components phase by phase. Added components
 * gather in unbuilt_ until the outermost building level closes, and each round of callbacks first
 * starts those waiting in unstarted_. Destroyed things are only marked as dead and stay in the
 * lists, so plain pointers remain valid during callbacks. freeTheDead later drops those pointers
 * and then the memory.
 */
#include "engine/scene/scene.h"

#include "engine/scene/game_time.h"
#include "engine/scene/scheduler.h"

namespace thistlecap {

Scene& scene() {
    return shared<Scene>();
}

Object& Scene::add(std::string name, Object* parent) {
    if (parent)
        parent->life().require();
    // The constructor is private to Object and its friend Scene, which rules out make_unique.
    // Growing objects_ moves only the pointers, so references to objects stay valid.
    return *objects_.emplace_back(new Object(std::move(name), parent, nextId_++));
}

Object& Scene::spawn(std::string_view name, const Template& build, Object* parent) {
    Object& made = add(std::string(name) + "(Clone)", parent);
    assemble([&] { build(made); });
    return made;
}

// Calls may nest. A spawn inside a scene's build takes the depth from 1 to 2 and back, and its
// components wait until the outer build brings it to 0.
void Scene::assemble(const Action& build) {
    beginBuilding();
    build();
    endBuilding();
}

void Scene::enrol(Component& component) {
    unbuilt_.push_back(&component);
    // A component with none of these interests stays out of updated_ and costs nothing per frame.
    if (component.interests_ & (Component::Frames | Component::LateFrames | Component::Steps)) {
        updated_.push_back(&component);
        orderChanged_ = true;
    }
}

void Scene::endBuilding() {
    if (--buildDepth_ > 0)
        return;
    // The list is taken out first, because a refresh may add components, which then form a group
    // of their own.
    const std::vector<Component*> finished = std::exchange(unbuilt_, {});
    // The whole group is marked before the first refresh, so no member is met half built.
    for (Component* component : finished)
        component->built_ = true;
    for (Component* component : finished)
        component->refresh();
}

Object* Scene::find(std::string_view name) const {
    for (const auto& object : objects_)
        if (object->visible() && object->name == name)
            return object.get();
    return nullptr;
}

Object* Scene::findTagged(std::string_view tag) const {
    for (const auto& object : objects_)
        if (object->visible() && object->tag == tag)
            return object.get();
    return nullptr;
}

std::vector<Object*> Scene::findAllTagged(std::string_view tag) const {
    std::vector<Object*> matches;
    for (const auto& object : objects_)
        if (object->visible() && object->tag == tag)
            matches.push_back(object.get());
    return matches;
}

std::vector<Object*> Scene::visibleObjects() const {
    std::vector<Object*> matches;
    for (const auto& object : objects_)
        if (object->visible())
            matches.push_back(object.get());
    return matches;
}

void Scene::broadcast(std::string_view message) {
    // The list is a snapshot, so a handler may remove or hide a component that is still to come;
    // hence the second check.
    for (Component* component : findAll<Component>())
        if (component->alive() && component->object().visible())
            component->onMessage(message);
}

void Scene::runStarts() {
    // An onStart may activate more components, so this repeats until none are queued. One queued
    // twice starts once, and one no longer active is dropped unstarted.
    while (!unstarted_.empty())
        for (Component* component : std::exchange(unstarted_, {}))
            if (component->active_ && !std::exchange(component->started_, true))
                component->onStart();
}

void Scene::dispatch(Component::Interest interest, void (Component::*callback)()) {
    runStarts();
    // Sorts only after a change. The sort is stable, so components of equal order keep their
    // relative places.
    if (std::exchange(orderChanged_, false))
        std::stable_sort(updated_.begin(), updated_.end(), [](const Component* a, const Component* b) {
            return a->updateOrder_ < b->updateOrder_;
        });
    // By index, because a callback may add components.
    for (std::size_t i = 0, count = updated_.size(); i < count; ++i) {
        Component& component = *updated_[i];
        // The count was fixed before the loop, so components added by a callback wait for a later
        // round. Those activated but not yet started are passed over until the next runStarts.
        if (component.active_ && component.started_ && component.wants(interest))
            (component.*callback)();
    }
}

void Scene::runFrameCallbacks() {
    dispatch(Component::Frames, &Component::onFrame);
}
void Scene::runLateCallbacks() {
    dispatch(Component::LateFrames, &Component::onLateFrame);
}
void Scene::runStepCallbacks() {
    dispatch(Component::Steps, &Component::onStep);
}

void Scene::collect() {
    // The size is read anew each time: a callback may call destroy, and an entry without delay is
    // then handled in this same pass.
    for (std::size_t i = 0; i < doomed_.size(); ++i)
        if (doomed_[i].object && doomed_[i].time <= gameTime().total)
            doomed_[i].object->destroyNow();
    freeTheDead();
}

void Scene::clear(bool keptToo) {
    const auto leaving = [&] {
        // A copy, because destroying a root takes it out of roots_.
        std::vector<Object*> list = roots_;
        std::erase_if(list, [&](const Object* root) { return root->kept_ && !keptToo; });
        return list;
    };
    // All are told before any is gone. A farewell may make new objects, which have to go as well.
    for (std::vector<Object*> list = leaving(); !list.empty(); list = leaving()) {
        for (Object* root : list)
            root->announceDestruction();
        for (Object* root : list)
            root->destroyNow();
    }
    freeTheDead();
}

void Scene::freeTheDead() {
    // Comes before the early return, since routines also end without anything here dying.
    shared<Scheduler>().sweep();
    if (!std::exchange(hasDead_, false))
        return;
    const auto dead = [](const auto& thing) { return !thing->alive(); };
    std::erase_if(doomed_, [](const Doomed& doomed) { return !doomed.object; });
    // The lists of plain pointers are purged before the owners below, or the test would read freed
    // components.
    std::erase_if(updated_, dead);
    std::erase_if(unstarted_, dead);
    // Living objects are searched too, as a single component can be removed from them.
    for (const auto& object : objects_)
        std::erase_if(object->components_, dead);
    std::erase_if(objects_, dead);
}

} // namespace thistlecap
