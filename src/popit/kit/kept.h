#pragma once

#include "engine/scene/object.h"

/// The small scene kit of Dalgona Candy: sound switches of its own, a pause, a fader and a level grid.
namespace thistlecap::ZQ {

/// A component whose object outlives scene loads, until a newer one of its kind replaces it.
template <class T>
class NewestWins : public Component {
public:
    /// The newest, or null.
    static T* Instance() { return static_cast<T*>(shared<Slot>().newest.get()); }

protected:
    NewestWins() {
        Ref<Component>& newest = shared<Slot>().newest;
        if (newest)
            newest->object().destroyNow();
        newest = *this;
        object().keepAcrossScenes();
    }

private:
    struct Slot {
        Ref<Component> newest;
    };
};

} // namespace thistlecap::ZQ
