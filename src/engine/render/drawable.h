#pragma once

#include "engine/render/painter.h"
#include "engine/scene/object.h"

namespace thistlecap {

/// A component that paints something flat in its object's x-y plane.
///
/// Under a Canvas, objects are drawn in the order of their tree. In the world they are drawn by
/// `order`, then from far to near, then in the order of their tree.
class Drawable : public Component {
public:
    Color color = white; ///< Multiplies all that it paints.
    int order = 0;

    virtual void draw(Painter& painter) const = 0;
};

/// Fades, or shuts off from touches, its object and all below it.
class Group : public Component {
public:
    explicit Group(float alpha = 1) : alpha(alpha) {}

    float alpha;
    bool interactable = true;  ///< If false, its widgets do not react.
    bool blocksTouches = true; ///< If false, touches pass through it.
};

/// Cuts what is drawn and touched on and below its object to an upright rectangle. For canvases.
class Mask : public Component {
public:
    explicit Mask(Rect area) : area(area) {}

    Rect area; ///< In local units.
};

} // namespace thistlecap
