#pragma once

#include "engine/render/backend/gl.h"

namespace thistlecap {

/// An offscreen place to draw, which takes memory only once it is bound.
class Surface {
public:
    enum class Kind {
        Colour,       ///< A colour texture.
        Exact,        ///< A colour texture that is read without blending its pixels.
        Depth,        ///< A depth texture.
        Multisampled, ///< Colour and depth, with smooth edges; it can only be copied from.
    };

    explicit Surface(Kind kind) : kind_(kind) {}

    /// Makes it the target of drawing, at this size. A new size loses what it held.
    void bind(gl::Size size);
    GLuint framebuffer() const { return framebuffer_; }
    GLuint texture() const { return texture_; }

private:
    void attachTexture(GLenum attachment, GLenum format, GLint filter);
    void attachSamples(GLenum attachment, GLenum format, GLuint renderbuffer);

    Kind kind_;
    gl::Size size_{0};
    gl::Framebuffer framebuffer_;
    gl::Texture texture_;
    gl::Renderbuffer colourSamples_;
    gl::Renderbuffer depthSamples_;
};

/// Copies a region of a framebuffer to the same place in the one that is bound.
void copyPixels(GLuint from, gl::Region region);

} // namespace thistlecap
