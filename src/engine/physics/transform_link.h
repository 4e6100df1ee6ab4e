#pragma once

#include "engine/physics/pose.h"

#include <optional>

namespace thistlecap {

/// Ties something simulated to its object's transform, in both directions.
class TransformLink {
public:
    /// What the game has done to the transform between two steps.
    enum class Move {
        None,
        Jump, ///< Put it somewhere: it never was on the way between.
        Glide ///< Moved it on a little, as it did the step before: it has a speed, and strikes things.
    };

    explicit TransformLink(Object& object) : object_(object), watch_(object) {}
    ~TransformLink();

    /// Begins a step.
    Move read();
    /// Ends a step in which it has travelled. Without a rotation, the object keeps its own to the last digit.
    void write(Vec3 position, std::optional<Quat> rotation);
    /// Has the object drawn part of the way through the last step.
    void smooth(float fraction);

    Object& object() const { return object_; }
    const PoseWatch& watch() const { return watch_; }
    const Pose& pose() const { return watch_.pose(); }
    /// True when its parent has just moved it.
    bool carried() const { return movedLastStep_ && watch_.carried(); }
    /// True once the game has moved it from where it began.
    bool everMoved() const { return everMoved_; }

private:
    /// The way that it went in the last step, in its parent's space.
    struct Travel {
        const Object* parent;
        Vec3 from, to;
        Quat turnedFrom, turnedTo;
    };

    Object& object_;
    PoseWatch watch_;
    std::optional<Travel> travel_;
    bool movedLastStep_ = false;
    bool everMoved_ = false;
};

} // namespace thistlecap
