#pragma once

#include "engine/core/math.h"

#include <memory>

struct SDL_Window;
struct SDL_WindowEvent;
union SDL_Event;

namespace thistlecap {

/// The game's resizable window, with a current OpenGL ES 3 context.
class Window {
public:
    /// Throws std::runtime_error, with a message for the player, if there is no display or no such context.
    explicit Window(const char* title);

    /// Hands the events that have arrived to the running application's input and stage.
    void takeEvents();
    /// Sleeps until an event arrives, and takes it.
    void awaitEvent();
    /// Shows what was drawn.
    void present();

    /// True once the player, or a signal, has asked to close it.
    bool isClosing() const { return closing_; }
    /// True while it is minimised or the application is in the background.
    bool isAway() const { return away_; }

private:
    /// SDL's video, for as long as the window lives.
    struct Video {
        Video();
        ~Video();
    };

    void fitStage();
    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void feedTouch(const SDL_Event& event);
    void feedMouse(const SDL_Event& event);
    Vec2 toStage(int x, int y) const;

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    bool closing_ = false;
    bool away_ = false;
};

} // namespace thistlecap
