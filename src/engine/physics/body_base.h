#pragma once

#include "engine/scene/object.h"

namespace thistlecap {

/// What 2D and 3D bodies share. A body follows its transform: to put it somewhere, move its object.
class BodyBase : public Component {
public:
    /// A kinematic body is moved only by its transform or by moveTo, and pushes what is in its way.
    bool kinematic() const { return kinematic_; }
    /// Going kinematic stops it.
    void setKinematic(bool kinematic) {
        kinematic_ = kinematic;
        if (kinematic)
            stop();
    }

    /// Drops its velocity, its spin and the forces that have not acted yet.
    virtual void stop() = 0;

protected:
    /// False for a kinematic body, and for a push that is not a number, which is logged.
    bool yieldsTo(Vec3 push) const;

private:
    bool kinematic_ = false;
};

/// A lighter body counts as having this mass.
inline constexpr float leastMass = 1e-6f;

/// The share of a speed that is left after a time under drag.
inline float keptUnderDrag(float drag, float seconds) {
    return std::max(1 - drag * seconds, 0.f);
}

} // namespace thistlecap
