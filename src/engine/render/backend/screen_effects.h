#pragma once

#include "engine/render/backend/surface.h"
#include "engine/render/renderer.h"

#include <optional>

namespace thistlecap {

/// What is done with a whole picture once it is drawn. Its shaders are built on first use.
class ScreenEffects {
public:
    explicit ScreenEffects(Renderer::Stats& stats) : stats_(stats) {}

    /// Blurs a region of a framebuffer, first across and then down, by a radius in pixels.
    void blur(GLuint framebuffer, gl::Size size, gl::Region region, float radius);
    /// Copies a picture of the viewport's size into the bound framebuffer.
    void present(const Surface& picture);
    /// The value of a depth texture at a point, in texture coordinates.
    float readDepth(GLuint texture, Vec2 point);

private:
    void blurPass(GLuint texture, Vec2 radius, Vec4 limits);
    void coverViewport();

    Renderer::Stats& stats_;
    gl::VertexArray noInputs_;
    std::optional<gl::Program> copier_;
    std::optional<gl::Program> blur_;
    std::optional<gl::Program> depthReader_;
    Surface copy_{Surface::Kind::Colour};
    Surface halfDone_{Surface::Kind::Colour};
};

} // namespace thistlecap
