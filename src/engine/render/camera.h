#pragma once

#include "engine/core/color.h"
#include "engine/scene/object.h"

#include <cstdint>
#include <optional>

namespace thistlecap {

/// Shows the world along its object's forward axis, over whatever was drawn before it.
///
/// `halfHeight` and `fieldOfView` describe the view on a 16:9 screen. A screen of another shape
/// shows all of that and more, so that the world keeps its place on the stage.
class Camera : public Component {
public:
    struct Orthographic {
        float halfHeight;
    };
    struct Perspective {
        float fieldOfView;
    };

    explicit Camera(Orthographic view) : halfHeight(view.halfHeight) { enrol(); }
    explicit Camera(Perspective view) : orthographic(false), fieldOfView(view.fieldOfView) { enrol(); }

    bool orthographic = true;
    float halfHeight = 5;
    float fieldOfView = 60; ///< From bottom to top, in degrees.
    float nearPlane = 0.3f;
    float farPlane = 1000;
    std::optional<Rect> viewport;    ///< The part of the stage that it draws in; by default the whole screen.
    std::optional<Color> background; ///< Fills the viewport first.
    int order = 0;                   ///< Higher orders are drawn later.
    std::uint32_t layers = ~0u;      ///< One bit for each object layer that it sees.
    float blur = 0;                  ///< Blurs its viewport afterwards, by this radius in stage units.
    bool depthTexture = false;       ///< Also draws the depth of its models; see Renderer::depthAt.

    /// The oldest active camera, or null.
    static Camera* main();
    /// The topmost active camera whose viewport holds a point of the stage, or null.
    static Camera* at(Vec2 stagePoint);

    /// The active cameras, in the order in which they are drawn.
    static std::vector<Camera*> all();

    /// The part of the stage that it draws in.
    Rect area() const;
    bool seesLayer(int layer) const { return (layers >> layer & 1) != 0; }
    /// From the world to the clip space of its viewport.
    Mat4 viewProjection() const;
    /// The ray that a point of the stage looks along.
    Ray ray(Vec2 stagePoint) const;
    /// What a point of the stage shows of the plane at depth `z`.
    Vec3 toWorld(Vec2 stagePoint, float z = 0) const;
    Vec2 toStage(Vec3 worldPoint) const;
    /// Whether at least a part of a box lies in view.
    bool sees(const Bounds& bounds) const;

private:
    void enrol();
    /// Half the width and height in view: anywhere if orthographic, else at distance 1.
    Vec2 halfExtent() const;
};

/// Where an object's origin shows on the stage, whether it lies under a canvas or in the world.
Vec2 stagePosition(const Object& object);

} // namespace thistlecap
