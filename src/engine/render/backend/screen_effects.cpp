/*
 * Runs shader passes that cover the whole viewport: a blur in two passes, a plain copy, and the
 * reading of a single depth value. Each pass binds its program and source texture, then draws four
 * vertices that the shader places by their numbers alone. The blur and the depth reading share one
 * scratch surface, so neither may count on what it held before. Framebuffer, viewport and program
 * stay as the last pass set them.
 */
#include "engine/render/backend/screen_effects.h"

#include <array>

namespace thistlecap {
namespace {

// Vertices 0 to 3 get the uv (0,0), (1,0), (0,1) and (1,1), the order in which a strip of two
// triangles fills the square. Vertex 2 thus lands at (-1, 1) in clip space.
constexpr const char* coverShader = R"(
out vec2 uv;

void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* copyShader = R"(
in vec2 uv;
uniform sampler2D source;
out vec4 result;

void main() {
    result = texture(source, uv);
})";

// The weights add up to 1, as 0.24 + 2 * (0.2 + 0.12 + 0.06), so the blur keeps the brightness.
constexpr const char* blurShader = R"(
in vec2 uv;
uniform sampler2D source;
uniform vec2 radius;
uniform vec4 limits;
out vec4 result;

void main() {
    const float weights[4] = float[](0.24, 0.2, 0.12, 0.06);
    vec3 sum = vec3(0.0);
    for (int i = -3; i <= 3; ++i)
        sum += weights[abs(i)] * texture(source, clamp(uv + radius * float(i) / 3.0, limits.xy, limits.zw)).rgb;
    result = vec4(sum, 1.0);
})";

// Depth cannot be read back directly, so it is spread over the three bytes of a colour.
constexpr const char* depthShader = R"(
uniform highp sampler2D depth;
uniform vec2 point;
out vec4 result;

void main() {
    highp uint value = uint(texture(depth, point).r * 16777215.0);
    result = vec4(vec3(uvec3(value >> 16, value >> 8, value) & 255u) / 255.0, 1.0);
})";

} // namespace

void ScreenEffects::blur(GLuint framebuffer, gl::Size size, gl::Region region, float radius) {
    // Between the passes the picture is about as coarse as the samples are apart, which fills their gaps.
    const int coarseness = std::clamp(static_cast<int>(radius / 4), 1, 4);
    const gl::Region coarse{{0, 0}, glm::max(size / coarseness, 1)};
    const Vec2 pixel = 1.f / Vec2(size);
    const Vec2 margin = pixel * static_cast<float>(coarseness);
    // Samples stop one coarse pixel inside the region, so that linear filtering does not draw in
    // colours from outside it.
    const Vec4 limits(Vec2(region.corner) * pixel + margin,
                      Vec2(region.corner + region.size) * pixel - margin);
    if (!blur_)
        blur_.emplace(coverShader, blurShader);
    blur_->use();

    // A pass cannot sample the framebuffer that it draws into, hence the copy. Copying also opens
    // the scissor to the whole picture, which leaves the coarse pass uncut.
    copy_.bind(size);
    copyPixels(framebuffer, {{0, 0}, size});
    halfDone_.bind(coarse.size);
    coarse.setViewport();
    blurPass(copy_.texture(), {radius * pixel.x, 0}, limits);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The viewport spans the whole picture to keep uv in line with it, while the scissor confines
    // the writing to the region.
    gl::Region{{0, 0}, size}.setViewport();
    region.setScissor();
    blurPass(halfDone_.texture(), {0, radius * pixel.y}, limits);
}

// The blur program must already be in use, since uniforms go to the current one.
void ScreenEffects::blurPass(GLuint texture, Vec2 radius, Vec4 limits) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform2fv(blur_->uniform("radius"), 1, &radius.x);
    glUniform4fv(blur_->uniform("limits"), 1, &limits.x);
    coverViewport();
    ++stats_.drawCalls;
}

void ScreenEffects::present(const Surface& picture) {
    // A software driver would make a blit on the calling thread; a draw it shares among its own.
    if (!copier_)
        copier_.emplace(coverShader, copyShader);
    copier_->use();
    glBindTexture(GL_TEXTURE_2D, picture.texture());
    // With blending off, the picture replaces what is there, alpha included. It is turned on
    // afterwards whatever it was before.
    glDisable(GL_BLEND);
    coverViewport();
    glEnable(GL_BLEND);
}

float ScreenEffects::readDepth(GLuint texture, Vec2 point) {
    if (!depthReader_)
        depthReader_.emplace(coverShader, depthShader);
    depthReader_->use();
    // This shrinks the scratch surface to one pixel, so the next blur has to make its storage
    // anew.
    halfDone_.bind({1, 1});
    glViewport(0, 0, 1, 1);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform2fv(depthReader_->uniform("point"), 1, &point.x);
    coverViewport();
    std::array<std::uint8_t, 4> bytes{};
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    // Puts the three bytes together again, highest first: a depth of 0.5 arrives as 127, 255, 255,
    // or 8388607 of 16777215.
    return static_cast<float>(bytes[0] << 16 | bytes[1] << 8 | bytes[2]) / 0xFFFFFF;
}

void ScreenEffects::coverViewport() {
    glBindVertexArray(noInputs_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

} // namespace thistlecap
