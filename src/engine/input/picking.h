#pragma once

#include "engine/scene/object.h"

#include <optional>

namespace thistlecap {

class Canvas;
class TouchArea;

/// What lies under a point of the stage.
struct Pick {
    Object* object = nullptr;   ///< The owner of the TouchArea or collider; null if there is none.
    TouchArea* area = nullptr;  ///< Null for a collider.
    Object* receiver = nullptr; ///< Where its pointer events go; null if it only blocks.
};

/// What a tap at a point of the stage would hit: first the canvases from the top down, then the nearest
/// TouchArea or listening collider in the world, then the canvases behind the world. `held` is given a more
/// generous edge.
Pick pick(Vec2 point, const TouchArea* held = nullptr);

/// Where on the stage to tap an object: the centre of its TouchArea, or else its origin.
Vec2 tapPoint(const Object& object);
/// Whether a tap at its `tapPoint` would reach the object, or what listens for it, and be answered.
bool isPressable(const Object& object);

/// The object itself or the nearest above it that listens to pointers; null if none does, or a Group forbids
/// it.
Object* pointerReceiver(Object& object);
/// The canvas that an object lies under, or null in the world.
const Canvas* canvasOf(const Object& object);

/// Where a ray's line goes through an object's x-y plane.
struct PlaneCrossing {
    Vec2 local;
    float range;
};
/// Empty if the plane is edge on or has no extent. The z scale does not matter.
std::optional<PlaneCrossing> crossPlane(const Object& object, const Ray& ray);

} // namespace thistlecap
