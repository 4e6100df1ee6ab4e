#pragma once

#include "engine/scene/object.h"

#include <glm/ext/matrix_float3x3.hpp>

namespace thistlecap {

/// Where an object is in the world, with the nearest rotation and scale that a rigid shape can have there.
struct Pose {
    Vec3 position{0};
    Quat rotation = noRotation;
    Vec3 scale{1};
    glm::mat3 axes{1};

    Vec3 point(Vec3 local) const { return position + axes * local; }
    /// The local rotation of a child that is to have this rotation in the world.
    Quat childRotation(Quat world) const;
};

Pose poseOf(const Object& object);

/// Keeps an object's pose, and tells cheaply whether anything that makes it up has changed.
class PoseWatch {
public:
    explicit PoseWatch(const Object& object) : object_(object) {}

    /// Catches up, and returns true if there was a change. The first call always finds one.
    bool update();

    const Pose& pose() const { return pose_; }
    /// True when the last change lay above the object.
    bool carried() const { return carried_; }
    /// 1 for an object with no parent.
    std::size_t depth() const { return chain_.size(); }

private:
    struct Link {
        long id;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    bool unchangedFrom(const Object* object, std::size_t level) const;

    const Object& object_;
    std::vector<Link> chain_;
    Pose pose_;
    bool carried_ = false;
};

} // namespace thistlecap
