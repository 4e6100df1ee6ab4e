#pragma once

#include "engine/core/log.h"
#include "shell/singleton.h"

namespace thistlecap::checkers {

/// The base of a component T of which a scene has one. It does not outlive its scene.
template <class T>
class Singleton : public Component {
public:
    /// The scene's T, which is made if there is none.
    static T& Instance() {
        Ref<T>& instance = shared<Slot>().instance;
        if (!instance)
            instance = scene().find<T>();
        if (!instance)
            instance = scene().add(shell::className(typeid(T))).template add<T>();
        return *instance;
    }

protected:
    void onCreate() override {
        Ref<T>& instance = shared<Slot>().instance;
        if (instance && instance.get() != this) {
            log::error("A scene has a second {}", shell::className(typeid(T)));
            object().destroy();
            return;
        }
        instance = static_cast<T*>(this);
    }

private:
    struct Slot {
        Ref<T> instance;
    };
};

} // namespace thistlecap::checkers
