#pragma once

#include "engine/physics/body_base.h"
#include "engine/physics/collider_base.h"

#include <tuple>

namespace thistlecap {

/// Two colliders that touched during a step.
struct Touch {
    struct Side {
        Ref<ColliderBase> collider;
        Ref<BodyBase> body;
        Vec3 centre{0};
    };

    Side a;
    Side b;
    bool trigger = false;
    // For solid touches, as `a` sees them.
    Vec3 point{0};
    Vec3 normal{0};
    Vec3 relativeVelocity{0};
};

/// Turns the touches of one step after another into enter, stay and exit callbacks: solid ones before
/// triggers, and the oldest colliders first.
class TouchLog {
public:
    /// Of several notes on one pair in a step, the first holds.
    void note(Touch touch);
    /// Ends the step. The callbacks may change or destroy anything.
    void report();

private:
    enum class Phase { Enter, Stay, Exit };

    struct Entry {
        /// Whether it is a trigger's, and the serials of both colliders.
        std::tuple<bool, unsigned, unsigned> key;
        Touch touch;
        /// It is solid, and neither side is a moving body: nobody is told of it until one is again.
        bool dormant = false;
    };

    static bool holds(const Entry& entry);
    static void tell(const Entry& entry, Phase phase);

    std::vector<Entry> noted_;
    std::vector<Entry> lasting_;
    std::vector<Entry> previous_;
};

} // namespace thistlecap
