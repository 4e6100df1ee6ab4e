#pragma once

struct SDL_Window;

namespace thistlecap {

/// An OpenGL ES 3 context that needs no display, for tools and tests. It is current while it lives.
class GlContext {
public:
    /// Throws std::runtime_error when the system offers no such context.
    GlContext();
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

private:
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

} // namespace thistlecap
