/*
 * Builds shader programs and describes texture sampling and vertex inputs to OpenGL. A program is
 * either linked when its constructor returns or reported by an exception that carries the remarks
 * of both shaders and of the linker.
 */
#include "engine/render/backend/gl.h"

#include <array>
#include <stdexcept>

namespace thistlecap::gl {
namespace {

constexpr const char* preamble =
    "#version 300 es\nprecision highp float;\nprecision mediump sampler2DArray;\n";

using Message = std::array<char, 1024>;

/// Gives what the compiler had to say.
std::string attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    // The version line has to come before all else in a shader, so the preamble goes in as the
    // first of two strings.
    const std::array parts{preamble, source.c_str()};
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    Message message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // An attached shader is just marked here, and goes away with its program.
    glDeleteShader(shader);
    return message.data();
}

} // namespace

Program::Program(const std::string& vertexSource, const std::string& fragmentSource)
    : name_(glCreateProgram()) {
    std::string remarks = attachShader(name_, GL_VERTEX_SHADER, vertexSource);
    remarks += attachShader(name_, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    // A shader that did not compile makes linking fail too, so one check covers both stages.
    if (!linked) {
        Message message{};
        glGetProgramInfoLog(name_, message.size(), nullptr, message.data());
        // The destructor does not run when the constructor throws, so the name is released here.
        glDeleteProgram(name_);
        throw std::runtime_error("OpenGL ES 3 cannot build a shader: " + remarks + message.data());
    }
}

void setSampling(GLenum target, GLint filter) {
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void setAttribute(GLuint location, GLint count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Bytes are normalised, so 255 arrives as 1; floats pass unchanged.
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

} // namespace thistlecap::gl
