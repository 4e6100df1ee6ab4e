#pragma once

#include "engine/render/backend/bitmap.h"
#include "engine/render/backend/damage.h"
#include "engine/render/renderer.h"

#include <span>

namespace thistlecap {

/// One corner of a flat triangle. Shapes, pictures and letters are all the same to the shader: a
/// colour, times a sharpened texture sample, times the coverage of a rounded box. The defaults give
/// just the colour.
struct FlatVertex {
    static constexpr float filled = 1e5f;

    Vec4 position;       ///< In clip space.
    Bitmap::Pixel color; ///< Multiplied by its alpha.

    // The box, in pixels along its own axes.
    Vec2 offset{0};      ///< From its centre.
    Vec2 radii{1};       ///< Of its corners.
    Vec2 core{0};        ///< From its centre to those of its corners.
    float rim = filled;  ///< How far in from its edge it is painted.
    float sharpness = 1; ///< The reciprocal of its edge's width.

    Vec3 texel{0}; ///< Coordinates and layer.
    float gain = 0;
    float bias = 1;
};

/// Collects flat triangles in painting order, and draws them in a few calls.
class FlatBatch {
public:
    explicit FlatBatch(Renderer::Stats& stats);

    /// Cuts what is added from now on to a region.
    void setScissor(gl::Region region) { scissor_ = region; }
    /// `texture` is 0 for plain shapes; `pixels` is roughly how many the triangles cover.
    void add(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices, GLuint texture,
             float pixels);
    /// The number of shapes that were added.
    std::size_t size() const { return shapes_.size(); }
    /// The pixels that all its shapes may touch.
    gl::Region reach(gl::Size screen) const;
    /// Tells of the shapes before `end` that it has not told of yet, and learns where they lie.
    void survey(std::size_t end, gl::Size screen, Damage& damage);
    /// Draws the shapes before `end` that were not drawn yet, as far as they lie in `area`, into the
    /// bound target, with the current viewport and depth test.
    void draw(std::size_t end, gl::Region area);
    /// Lets the shapes from `first` on be drawn again, into another area.
    void drawAgainFrom(std::size_t first) { drawn_ = std::min(drawn_, first); }
    void clear();

private:
    /// What one call of `add` brought.
    struct Shape {
        GLuint texture;
        gl::Region scissor;
        gl::Region area; ///< No pixel outside is touched.
        std::uint32_t firstVertex, vertexCount;
        std::uint32_t firstIndex, indexCount;
        float pixels;
    };
    /// Consecutive triangles with one texture and scissor.
    struct Run {
        GLuint texture;
        gl::Region scissor;
        std::size_t firstIndex;
        std::size_t indexCount;
        float pixels;
    };

    std::span<const FlatVertex> verticesOf(const Shape& shape) const;
    std::span<const std::uint32_t> indicesOf(const Shape& shape) const;
    void addToRuns(const Shape& shape, std::uint32_t firstUploaded);
    void mergeSmallRuns();

    Renderer::Stats& stats_;
    gl::Program plain_;
    gl::Program textured_;
    gl::VertexArray vertexArray_;
    gl::Buffer vertexBuffer_;
    gl::Buffer indexBuffer_;
    std::vector<FlatVertex> vertices_;
    std::vector<std::uint32_t> indices_; // Each shape counts from its own first vertex.
    std::vector<Shape> shapes_;
    std::size_t surveyed_ = 0;
    std::size_t drawn_ = 0;
    std::vector<Run> runs_;
    std::vector<std::uint32_t> runIndices_;
    gl::Region scissor_;
};

} // namespace thistlecap
