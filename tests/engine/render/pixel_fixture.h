/*
 * Sets up an offscreen renderer and an application with a black backdrop for tests that compare
 * pixels. A test adds objects, calls draw, and reads colours by stage position with at, which
 * looks at the last screenshot and not at the live scene. Drawing runs no application frame, so a
 * test that needs time to pass must run frames itself.
 */
#pragma once

#include "engine/application.h"
#include "engine/platform/gl_context.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/drawing.h"
#include "engine/render/renderer.h"
#include "engine/render/stage.h"
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

namespace thistlecap {

inline void PrintTo(Color color, std::ostream* out) {
    *out << color.r << ", " << color.g << ", " << color.b;
}

MATCHER_P(Shows, color, "") {
    // Allows a distance of about 7 steps in 255, enough for rounding in blends. Alpha is not
    // compared.
    return distance(Vec3(arg.r, arg.g, arg.b), Vec3(color.r, color.g, color.b)) < 0.03f;
}

/// Draws on a black screen with one pixel for every four stage units.
class PixelFixture : public testing::Test {
protected:
    static constexpr Color red{1, 0, 0};
    static constexpr Color green{0, 1, 0};
    static constexpr Color blue{0, 0, 1};

    PixelFixture() {
        stage().resize(480, 270);
        addSquare(addCanvas(-100), black, 4000);
    }

    static Object& addCanvas(int order = 0) { return scene().add("canvas").add<Canvas>(order).object(); }
    /// One world unit is one stage unit.
    static Camera& addCamera() {
        // The height of 540 is half of the 1080 units that 270 pixels stand for.
        return scene().add("camera").at(0, 0, -500).add<Camera>(Camera::Orthographic{540});
    }
    static Drawing& addSquare(Object& object, Color color, float side = 200) {
        return object.add<Drawing>([=](Painter& painter) { painter.box({{0, 0}, Vec2(side)}, 0, color); });
    }

    void draw() {
        renderer.draw();
        shot = renderer.screenshot();
    }
    Color at(float x, float y) const {
        const Vec2 pixel = stage().toPixels({x, y});
        return shot.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    // The order matters: the context is made before the renderer that draws with it, and destroyed
    // after it.
    GlContext context;
    Renderer renderer{Renderer::Target::Offscreen};
    // Optional so that a test can replace the application while the renderer lives on.
    std::optional<Application> app{std::in_place, Host{}, std::vector<SceneEntry>{}};
    Screenshot shot;
};

} // namespace thistlecap
