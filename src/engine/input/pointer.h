#pragma once

#include "engine/scene/object.h"

namespace thistlecap {

/// A finger, or the hovering mouse, as the onPointer callbacks see it.
///
/// It meets TouchAreas and colliders, and its events go to the nearest object, from there upwards, that has a
/// component with a pointer callback. Drag and up go to what was pressed, wherever the finger is by then. A
/// click follows an up over the same object. Drag comes only in frames in which the finger moved.
struct Pointer {
    static constexpr int hoverId = -1;

    int id = hoverId; ///< The finger's id, or `hoverId` for the mouse with no button down.
    Vec2 position{0}; ///< On the stage.
    Vec2 delta{0};    ///< The movement since the last frame.
    Vec2 start{0};    ///< Where it came down.
    Ref<Object> over; ///< The object whose TouchArea or collider lies under it now, if any.
    bool cancelled =
        false; ///< In an up: the focus was lost or a scroll view took the finger. No click follows.

    /// Where it is in an object's local x-y plane, under a canvas or in the world; the origin if that is edge
    /// on.
    Vec2 localTo(const Object& object) const;
    /// What it points at in the world at depth `z`.
    Vec3 world(float z = 0) const;
};

} // namespace thistlecap
