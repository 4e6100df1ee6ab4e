/*
 * Gives framebuffers their storage when they are bound at a new size, and copies pixels between
 * framebuffers. The attaching helpers act on whatever framebuffer is bound and on the stored size,
 * so binding has to set both before it calls them.
 */
#include "engine/render/backend/surface.h"

namespace thistlecap {

void Surface::bind(gl::Size size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // The exchange stores the new size before the helpers read it. An unchanged size returns here,
    // with the contents kept.
    if (std::exchange(size_, size) == size)
        return;
    switch (kind_) {
    case Kind::Colour:
        attachTexture(GL_COLOR_ATTACHMENT0, GL_RGBA8, GL_LINEAR);
        break;
    case Kind::Exact:
        attachTexture(GL_COLOR_ATTACHMENT0, GL_RGBA8, GL_NEAREST);
        break;
    case Kind::Depth:
        attachTexture(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, GL_NEAREST);
        break;
    case Kind::Multisampled:
        attachSamples(GL_COLOR_ATTACHMENT0, GL_RGBA8, colourSamples_);
        attachSamples(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, depthSamples_);
        break;
    }
}

void Surface::attachTexture(GLenum attachment, GLenum format, GLint filter) {
    // Storage from glTexStorage2D cannot be resized, so a new size needs a new texture. A name
    // taken from texture() earlier is then out of date.
    texture_ = gl::Texture();
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size_.x, size_.y);
    gl::setSampling(GL_TEXTURE_2D, filter);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture_, 0);
}

void Surface::attachSamples(GLenum attachment, GLenum format, GLuint renderbuffer) {
    // Colour and depth must have the same number of samples, or the framebuffer is incomplete.
    constexpr int samples = 4;
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size_.x, size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

void copyPixels(GLuint from, gl::Region region) {
    const gl::Size low = region.corner;
    const gl::Size high = region.corner + region.size;
    // The scissor also cuts blits, so one left from earlier drawing could clip the copy. This one
    // stays set afterwards.
    region.setScissor();
    // Only the read binding changes, so the caller's target goes on receiving the drawing.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

} // namespace thistlecap
