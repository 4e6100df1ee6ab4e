/*
 * Opens an OpenGL ES 3.0 context on a hidden window of SDL's offscreen driver. A failure at any
 * stage leaves context_ null, so one check covers them all.
 */
#include "engine/platform/gl_context.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace thistlecap {

GlContext::GlContext() {
    // Frames go to the renderer's offscreen target, so the window only anchors the context.
    constexpr int anchorSize = 16;
    // Must precede the initialisation, which picks the driver; the override priority beats an
    // environment variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        // SDL reads these attributes when it creates the window and context, so they come first.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        window_ = SDL_CreateWindow("", 0, 0, anchorSize, anchorSize, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    }
    if (window_)
        context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        // Copied before close, whose SDL calls may replace the message.
        const std::string reason = SDL_GetError();
        // A constructor that throws gets no destructor call, so it cleans up here.
        close();
        throw std::runtime_error("OpenGL ES 3 is not available: " + reason);
    }
}

GlContext::~GlContext() {
    close();
}

void GlContext::close() {
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace thistlecap
