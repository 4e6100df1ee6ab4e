#pragma once

#include "engine/scene/object.h"

namespace thistlecap {

/// Makes an object into one of a kind: adds its components and children.
using Template = std::function<void(Object&)>;

/// Every object that exists: those of the running scene, and those kept from earlier ones.
/// Lookups skip hidden objects, and answer oldest first.
class Scene {
public:
    /// Adds an empty object.
    Object& add(std::string name, Object* parent = nullptr);
    /// Adds an object named "name(Clone)", whose components are created once `build` has finished.
    Object& spawn(std::string_view name, const Template& build, Object* parent = nullptr);
    /// Runs `build`, and only then creates the components that it added.
    void assemble(const Action& build);

    Object* find(std::string_view name) const;
    Object* findTagged(std::string_view tag) const;
    std::vector<Object*> findAllTagged(std::string_view tag) const;

    template <class T>
    T* find() const {
        for (const auto& object : objects_)
            if (T* match = object->visible() ? object->get<T>() : nullptr)
                return match;
        return nullptr;
    }

    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> matches;
        for (const auto& object : objects_)
            if (object->visible())
                for (T* match : object->getAll<T>())
                    matches.push_back(match);
        return matches;
    }

    std::vector<Object*> visibleObjects() const;
    /// The objects with no parent, hidden ones included, in drawing order.
    const std::vector<Object*>& roots() const { return roots_; }

    /// Gives a message to every component of every shown object.
    void broadcast(std::string_view message);

    // The phases of a frame, for the engine.

    /// Starts the components that have become active since the last call.
    void runStarts();
    void runFrameCallbacks();
    void runLateCallbacks();
    void runStepCallbacks();
    /// Destroys the objects whose time has come, and frees what is dead. No callback may be running.
    void collect();
    /// Destroys every object, or every one that is not kept.
    void clear(bool keptToo);

private:
    friend class Component;
    friend class Object;

    struct Doomed {
        Ref<Object> object;
        double time;
    };

    void enrol(Component& component);
    void beginBuilding() { ++buildDepth_; }
    void endBuilding();
    void dispatch(Component::Interest interest, void (Component::*callback)());
    void freeTheDead();

    std::vector<std::unique_ptr<Object>> objects_; // Oldest first.
    std::vector<Object*> roots_;
    std::vector<Component*> updated_; // Those with a frame, late or step callback.
    std::vector<Component*> unbuilt_;
    std::vector<Component*> unstarted_;
    std::vector<Doomed> doomed_;
    Object* receiver_ = nullptr; // The owner of the component that is being constructed.
    long nextId_ = 0;
    int buildDepth_ = 0;
    bool orderChanged_ = false;
    bool hasDead_ = false;
};

/// The running scene.
Scene& scene();

} // namespace thistlecap
