/*
 * Composes local transforms up the parent chain into a world pose, and recomputes it only when
 * some link of that chain differs from a stored copy. A turned child under an uneven scale is
 * sheared, which only the axes can express; rotation and scale are the rigid approximation beside
 * them.
 */
#include "engine/physics/pose.h"

#include <glm/gtc/quaternion.hpp>

#include <cstring>

namespace thistlecap {
namespace {

Vec3 signsOf(Vec3 scale) {
    // A scale of 0 still yields 1 or -1, so a flattened axis does not wipe out parts of a
    // rotation.
    return {std::copysign(1.f, scale.x), std::copysign(1.f, scale.y), std::copysign(1.f, scale.z)};
}

/// A rotation as it looks through the mirrors of a negative scale.
Quat mirrored(Quat rotation, Vec3 scale) {
    const Vec3 s = signsOf(scale);
    // With a scale of (-1, 1, 1), y and z change sign and x does not, so a turn of 30 degrees
    // about z becomes -30. Applying it twice gives the rotation back.
    return {rotation.w, rotation.x * s.y * s.z, rotation.y * s.x * s.z, rotation.z * s.x * s.y};
}

template <class T>
bool sameBits(const T& a, const T& b) {
    // Unlike ==, this finds a NaN equal to itself, so a broken transform does not count as changed
    // for ever, and it tells 0 from -0, which signsOf treats differently.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

} // namespace

Quat Pose::childRotation(Quat world) const {
    // Undoes the product in poseOf: the parent's rotation comes off first, then the mirroring,
    // which is its own inverse.
    return mirrored(inverted(rotation) * world, scale);
}

Pose poseOf(const Object& object) {
    glm::mat3 axes = glm::mat3_cast(object.localRotation);
    for (int i = 0; i < 3; ++i)
        axes[i] *= object.localScale[i];
    if (!object.parent())
        return {object.localPosition, object.localRotation, object.localScale, axes};

    const Pose parent = poseOf(*object.parent());
    axes = parent.axes * axes;
    // Lengths lose the sign, so it is multiplied back in below: -2 under a parent of 3 measures 6
    // and becomes -6.
    const Vec3 stretch(length(axes[0]), length(axes[1]), length(axes[2]));
    return {parent.point(object.localPosition),
            parent.rotation * mirrored(object.localRotation, parent.scale),
            stretch * signsOf(parent.scale) * signsOf(object.localScale), axes};
}

bool PoseWatch::unchangedFrom(const Object* object, std::size_t level) const {
    for (; object && level < chain_.size(); object = object->parent(), ++level) {
        const Link& link = chain_[level];
        if (link.id != object->id() || !sameBits(link.position, object->localPosition) ||
            !sameBits(link.rotation, object->localRotation) || !sameBits(link.scale, object->localScale))
            return false;
    }
    // Both chains must end together, or the object has gained or lost an ancestor.
    return !object && level == chain_.size();
}

bool PoseWatch::update() {
    if (unchangedFrom(&object_, 0))
        return false;
    // Has to come before the chain is cleared, since it compares the parent with the old links
    // from level 1 up. On the first update there are none, so any object with a parent counts as
    // carried.
    carried_ = object_.parent() && !unchangedFrom(object_.parent(), 1);
    chain_.clear();
    for (const Object* object = &object_; object; object = object->parent())
        chain_.push_back({object->id(), object->localPosition, object->localRotation, object->localScale});
    pose_ = poseOf(object_);
    return true;
}

} // namespace thistlecap
