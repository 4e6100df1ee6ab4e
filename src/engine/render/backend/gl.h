#pragma once

#include "engine/core/math.h"

#include <GLES3/gl3.h>
#include <glm/ext/vector_int2.hpp>

#include <string>
#include <utility>

/// Owners of OpenGL objects.
namespace thistlecap::gl {

using Size = glm::ivec2;

/// Owns the name of one object.
template <auto generate, auto release>
class Handle {
public:
    Handle() { generate(1, &name_); }
    Handle(Handle&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~Handle() { release(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

/// A linked pair of shaders. Their version and precision lines are supplied.
class Program {
public:
    /// Throws std::runtime_error with the driver's message.
    Program(const std::string& vertexSource, const std::string& fragmentSource);
    ~Program() { glDeleteProgram(name_); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void use() const { glUseProgram(name_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(name_, name); }

private:
    GLuint name_;
};

/// A rectangle of pixels, from the bottom left.
struct Region {
    Size corner{0};
    Size size{0};

    bool operator==(const Region&) const = default;
    bool empty() const { return size.x <= 0 || size.y <= 0; }
    /// The part that lies in another region.
    Region within(Region other) const {
        const Size low = glm::max(corner, other.corner);
        return {low, glm::max(glm::min(corner + size, other.corner + other.size) - low, 0)};
    }
    /// With a border all round, unless it is empty.
    Region grown(int border) const { return empty() ? *this : Region{corner - border, size + 2 * border}; }
    bool overlaps(Region other) const { return !within(other).empty(); }
    /// The smallest region that holds both.
    Region joined(Region other) const {
        if (empty() || other.empty())
            return empty() ? other : *this;
        const Size low = glm::min(corner, other.corner);
        return {low, glm::max(corner + size, other.corner + other.size) - low};
    }
    void setViewport() const { glViewport(corner.x, corner.y, size.x, size.y); }
    void setScissor() const { glScissor(corner.x, corner.y, size.x, size.y); }
};

/// Makes the bound texture unrepeated, with one filter.
void setSampling(GLenum target, GLint filter);
/// Feeds an input of the bound vertex array from the bound buffer. Bytes are read as 0..1.
void setAttribute(GLuint location, GLint count, GLenum type, std::size_t stride, std::size_t offset);

/// Fills a buffer anew with the elements of a list.
template <class List>
void upload(GLenum target, GLuint buffer, const List& list, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(list.size() * sizeof(list[0])), list.data(), usage);
}

} // namespace thistlecap::gl
