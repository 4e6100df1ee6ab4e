#pragma once

#include "engine/physics/contact.h"
#include "engine/physics/surface.h"
#include "engine/scene/object.h"

namespace thistlecap {

/// What 2D and 3D colliders share. A collider belongs to the nearest body on or above its object; with none
/// it is immovable, but follows its transform. Switch it with setEnabled: switching it off gives no exit.
class ColliderBase : public Component {
public:
    /// A trigger stops nothing, and reports the colliders that overlap it, other triggers too. Only scenery
    /// is left out: two colliders without bodies, neither of which has ever moved or been switched.
    bool trigger = false;
    Surface surface;

    // For the engine.

    /// New each time it becomes active, and counting up.
    unsigned serial() const { return serial_; }
    /// True once its own switch has been off.
    bool everSwitched() const { return everSwitched_; }

protected:
    /// Joins and leaves the simulation.
    virtual void join() = 0;
    virtual void leave() = 0;

private:
    void onCreate() final;
    void onEnable() final;
    void onDisable() final;

    unsigned serial_ = 0;
    bool everSwitched_ = false;
};

} // namespace thistlecap
