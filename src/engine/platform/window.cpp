/*
 * Opens an SDL window with an OpenGL ES 3 context and translates SDL's events into calls on the
 * running application's input and stage. Video is initialised first and shut down last, around the
 * window and its context. `takeEvents` fits the stage to the drawable and then empties the queue,
 * while `awaitEvent` blocks for one event. Both pass through `handle`, which also sets the closing
 * and away flags that the main loop polls.
 */
#include "engine/platform/window.h"

#include "engine/input/input.h"
#include "engine/platform/system_image.h"
#include "engine/render/stage.h"

#include <SDL.h>

#include <stdexcept>

namespace thistlecap {
namespace {

constexpr int firstWidth = 1280;
constexpr int firstHeight = 720;
constexpr int leastWidth = 480;
constexpr int leastHeight = 270;

[[noreturn]] void fail(const std::string& problem) {
    throw std::runtime_error(problem + " (" + SDL_GetError() + ")");
}

/// With no display SDL quietly settles for a driver that shows nothing.
bool fellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver chosen through the hint, which SDL also reads from the environment, is accepted
    // even if it shows nothing.
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
           (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

void feedKey(const SDL_KeyboardEvent& event) {
    // SDL's name follows the keyboard layout, and a key whose name `keyNamed` does not know is
    // dropped.
    const std::optional<Key> key = keyNamed(SDL_GetKeyName(event.keysym.sym));
    if (key && event.state == SDL_PRESSED)
        input().keyDown(*key);
    else if (key)
        input().keyUp(*key);
}

} // namespace

Window::Video::Video() {
    // Input decides for itself how fingers and the mouse stand in for each other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Android's back button then arrives as a key press instead of leaving the application.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("there is no display to open a window on");
    if (fellBackToNoDisplay()) {
        // A constructor that throws gets no destructor call, so the video started above is shut
        // down here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("there is no display to open a window on; start the game from a desktop");
    }
    SDL_StopTextInput(); // Nothing is typed, so no on-screen keyboard should come up.
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const char* title)
    : window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    // SDL reads these attributes when it creates the window and context, so they must be set
    // beforehand.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, firstWidth,
                                   firstHeight,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_)
        context_.reset(SDL_GL_CreateContext(window_.get()));
    // A failed window leaves the context null too, so this one test covers both failures.
    if (!context_)
        fail("the graphics driver does not offer OpenGL ES 3");

    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(window_.get(), leastWidth, leastHeight);
    if (const SystemImage icon = loadSystemImage("icon"))
        SDL_SetWindowIcon(window_.get(), icon.get());
}

void Window::takeEvents() {
    // Touch and mouse positions are converted by the stage, so its size must be current before
    // events are handled.
    fitStage();
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
}

void Window::awaitEvent() {
    if (SDL_Event event; SDL_WaitEvent(&event))
        handle(event);
}

void Window::present() {
    SDL_GL_SwapWindow(window_.get());
}

void Window::fitStage() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    stage().resize(width, height);
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        closing_ = true;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        away_ = true;
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        away_ = false;
        break;
    case SDL_WINDOWEVENT:
        handle(event.window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        feedKey(event.key);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        feedTouch(event);
        break;
    default:
        feedMouse(event);
    }
}

void Window::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        fitStage();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        away_ = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        away_ = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Key releases may go to another window from now on, and a held key would otherwise stay
        // down. The window is not marked as away, so play goes on.
        input().cancelAll();
        break;
    case SDL_WINDOWEVENT_LEAVE:
        input().mouseLeave();
        break;
    default:
        break;
    }
}

void Window::feedTouch(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // The fingers on a track pad are not on the screen.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;

    // SDL gives a touch in shares of the window: 0.5 across a stage 1920 pixels wide becomes pixel
    // 960.
    const Vec2 point = stage().fromPixels(Vec2(touch.x, touch.y) * stage().pixels);
    if (event.type == SDL_FINGERDOWN)
        input().touchDown(touch.fingerId, point);
    else
        input().touchMove(touch.fingerId, point);
    // A lifted finger has just been moved to its last position, so it is released there.
    if (event.type == SDL_FINGERUP)
        input().touchUp(touch.fingerId);
}

void Window::feedMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION)
        input().mouseMove(toStage(event.motion.x, event.motion.y));
    else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT)
        input().mouseDown(toStage(event.button.x, event.button.y));
    else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT)
        input().mouseUp(toStage(event.button.x, event.button.y));
    else if (event.type == SDL_MOUSEWHEEL)
        input().mouseWheel(event.wheel.preciseY);
}

// On a dense display the mouse counts in points, each several pixels wide.
Vec2 Window::toStage(int x, int y) const {
    // With a window of 1280 points and 2560 pixels, a mouse at 640 gives the share 0.5 and so
    // pixel 1280. Starting from 1 avoids a division by zero if SDL sets nothing.
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return stage().fromPixels(Vec2(x, y) / Vec2(width, height) * stage().pixels);
}

} // namespace thistlecap
