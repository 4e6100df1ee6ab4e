#include "engine/physics/transform_link.h"

namespace thistlecap {
namespace {

/// 100 units a second; whatever goes farther in a step has been put there.
constexpr float longestGlide = 2;

} // namespace

TransformLink::~TransformLink() {
    if (travel_)
        object_.smoothing = {};
}

TransformLink::Move TransformLink::read() {
    if (travel_) {
        travel_.reset();
        object_.smoothing = {};
    }
    const bool first = watch_.depth() == 0;
    const Vec3 position = pose().position;
    const Quat rotation = pose().rotation;
    const bool moved = watch_.update() && (pose().position != position || pose().rotation != rotation);
    if (first)
        return Move::Jump;

    const bool goesOn = std::exchange(movedLastStep_, moved);
    if (!moved)
        return Move::None;
    everMoved_ = true;
    return goesOn && distance(position, pose().position) <= longestGlide ? Move::Glide : Move::Jump;
}

void TransformLink::write(Vec3 position, std::optional<Quat> rotation) {
    const Vec3 from = object_.localPosition;
    const Quat turnedFrom = object_.localRotation;
    const Object* parent = object_.parent();
    // As a difference, so that nothing is lost along an axis that the parent scales to 0.
    object_.localPosition =
        parent ? from + (parent->toLocal(position) - parent->toLocal(object_.position())) : position;
    if (rotation)
        object_.localRotation = parent ? poseOf(*parent).childRotation(*rotation) : *rotation;
    travel_ = {parent, from, object_.localPosition, turnedFrom, object_.localRotation};
    watch_.update();
}

void TransformLink::smooth(float fraction) {
    if (!travel_)
        return;
    const auto& [parent, from, to, turnedFrom, turnedTo] = *travel_;
    object_.smoothing = {};
    if (parent != object_.parent())
        return;
    // A game may nudge a moving body; one that it has put elsewhere is drawn just there.
    if (distance(object_.localPosition, to) < distance(from, to))
        object_.smoothing.offset = (from - to) * (1 - fraction);
    if (object_.localRotation == turnedTo && turnedFrom != turnedTo)
        object_.smoothing.turn = blend(turnedFrom, turnedTo, fraction) * inverted(turnedTo);
}

} // namespace thistlecap
