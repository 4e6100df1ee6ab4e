#pragma once

#include "engine/core/log.h"
#include "engine/core/shared.h"
#include "engine/scene/scene.h"

#include <mutex>
#include <typeinfo>

namespace thistlecap::shell {

/// The name of a class, without its namespaces.
std::string className(const std::type_info& type);

/// The base of a component T that is found in the scene, or else made, when it is first asked for.
template <class T>
class Singleton : public Component {
public:
    /// The one T. One that had to be made outlives scene loads; one that was found dies with its scene.
    static T& Instance() {
        Slot& slot = shared<Slot>();
        const std::lock_guard lock(slot.m_Lock);
        if (slot.m_Instance)
            return *slot.m_Instance;
        slot.m_Instance = scene().find<T>();
        if (slot.m_Instance)
            log::debug("Existing!");
        else
            scene().assemble([&slot] { slot.m_Instance = make(); });
        return *slot.m_Instance;
    }

private:
    struct Slot {
        Ref<T> m_Instance;
        std::recursive_mutex m_Lock; // The new T may ask for itself as it is created.
    };

    static T& make() {
        Object& holder = scene().add(className(typeid(T)) + " (Singleton)");
        holder.keepAcrossScenes();
        return holder.add<T>();
    }
};

/// The base of a component T that a scene places: the first outlives scene loads, later ones destroy
/// their objects. Put it on a root object of its own.
template <class T>
class OrvaxSingleton : public Component {
public:
    /// The one T, or null; it is never made here.
    static T* instance() {
        Ref<T>& stored = shared<Slot>()._instance;
        if (!stored)
            stored = scene().find<T>();
        return stored.get();
    }

protected:
    void onCreate() override {
        object().keepAcrossScenes();
        Ref<T>& stored = shared<Slot>()._instance;
        if (!stored)
            stored = static_cast<T*>(this);
        else if (stored.get() != this)
            object().destroy();
    }

private:
    struct Slot {
        Ref<T> _instance;
    };
};

} // namespace thistlecap::shell
