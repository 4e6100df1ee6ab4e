#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace thistlecap {

/// The pixels of a drawn frame.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes; ///< Red, green, blue and alpha, from the top left.

    Color at(int x, int y) const;
};

/// Draws the running scene. It needs a current OpenGL ES 3 context for all its life, and may outlive
/// applications.
class Renderer {
public:
    enum class Target { Window, Offscreen };

    /// What the last frame took.
    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
        double paintSeconds = 0;  ///< Walking the scene and making vertices.
        double driverSeconds = 0; ///< Handing them to OpenGL.
        /// Blurring, smoothing the edges of models, and finishing the pictures of stills. For these a
        /// software driver first draws all that came before, so this time belongs to the whole frame and
        /// not to its submission.
        double waitSeconds = 0;
        double waitThreadSeconds = 0; ///< The processor time of the drawing thread in those waits.
        std::size_t textureBytes = 0; ///< Of the pictures and letters that are kept ready.
    };

    /// Throws std::runtime_error if the context cannot run its shaders.
    explicit Renderer(Target target);
    ~Renderer();

    /// Submits the scene at the size of `stage().pixels`. It changes nothing in the game.
    void draw();
    /// Waits until the frame is really drawn.
    void finish();
    const Stats& stats() const;

    /// The last frame; in a window, before it is swapped.
    Screenshot screenshot();
    /// Writes the last frame. A failure is logged, and gives false.
    bool savePng(const std::string& path);
    /// The last frame's depth texture at a point of the stage: 0 at the near plane, 1 at the far plane,
    /// where there is no model, or if no camera asked for the texture.
    float depthAt(Vec2 stagePoint);

private:
    class Passes;
    std::unique_ptr<Passes> passes_;
};

} // namespace thistlecap
