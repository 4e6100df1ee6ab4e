#pragma once

#include "engine/scene/object.h"

#include <optional>

namespace thistlecap {

/// A rectangle or a circle in local units. Write a size, a Rect or a radius wherever one is asked for.
struct TouchShape {
    TouchShape(Vec2 size) : bounds{.size = size} {}
    TouchShape(Rect rect) : bounds(rect) {}
    TouchShape(float radius) : bounds{.size = Vec2(2 * radius)}, round(true) {}

    Rect bounds;
    bool round = false;

    /// Whether it holds a point, when it is `growth` times as large.
    bool contains(Vec2 point, float growth = 1) const;
};

/// A flat shape, under a canvas or in the world, that takes touches and shields what lies behind it.
/// Its pointer events go to its own object, or to the nearest above that listens. With no listener it only
/// blocks.
class TouchArea : public Component {
public:
    /// A size that covers any screen.
    static constexpr Vec2 everywhere{1e6f, 1e6f};
    /// A size that takes no touches, for an area that only gives a rule to the areas below it.
    static constexpr Vec2 nowhere{0, 0};

    explicit TouchArea(TouchShape shape = everywhere) : shape(shape) {}

    TouchShape shape;
    /// If set, a finger that came down on a child becomes this area's once it has moved so far on the stage.
    std::optional<float> grabDistance;
    /// If true, it and the areas below it take one finger at a time, as a board played in turns must: a
    /// finger that comes down there while another that came down there is still down does nothing until it
    /// lifts, though it still shields what lies behind. An area that says so below another that does is
    /// held with it.
    bool oneFingerAtATime = false;

    /// Every active area.
    static const std::vector<TouchArea*>& all();

private:
    void onEnable() override;
    void onDisable() override;
};

} // namespace thistlecap
