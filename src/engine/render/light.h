#pragma once

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace thistlecap {

/// The main light on models. A scene without one is lit from the upper left of each camera.
class Sun : public Component {
public:
    Sun() = default;
    explicit Sun(Vec3 direction) : direction(direction) {}

    static constexpr Color defaultColor{0.50f, 0.50f, 0.42f};
    static constexpr Color defaultAmbient{0.55f, 0.54f, 0.62f};

    Vec3 direction{0.3f, -1, 0.4f}; ///< The way that its light travels, in the world.
    Color color = defaultColor;     ///< What it adds to a surface that faces it.
    Color ambient = defaultAmbient; ///< The light that reaches every side.
};

/// A lamp at its object, for models. The first four that are shown count.
class PointLight : public Component {
public:
    PointLight(Color color, float range) : color(color), range(range) {}

    Color color;
    float range; ///< Where its light ends.
    float intensity = 1;
};

/// The plane through its object on which models cast soft shadows. They fall on models, on flat
/// things of an order below 0, and on those of order 0 that do not lie above the plane.
class GroundShadow : public Component {
public:
    /// `normal` points to where the models are: (0, 0, -1) for a table in the x-y plane.
    explicit GroundShadow(Vec3 normal = {0, 1, 0}) : normal(normal) {}

    Vec3 normal;
    Color color = rgb(0x120C2E, 0.32f);
    float softness = 0.3f; ///< The width of a shadow's edge, as a share of its narrowest radius.
};

} // namespace thistlecap
