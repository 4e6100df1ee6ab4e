/*
 * Lends a store, mixer, services and settings to an application and drives it from a single loop.
 * Each turn waits for the next due time, takes the window's events, then plays the due frames or,
 * while the window is away, rests. Frames and drawings are counted apart, so a scene can lower the
 * drawing rate without slowing play.
 */
#include "engine/platform/main_loop.h"

#include "engine/application.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/assets.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/settings.h"
#include "engine/platform/system_services.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/store/store.h"

#include <cstdlib>
#include <random>
#include <thread>

namespace thistlecap {
namespace {

using Clock = FramePacer::Clock;

/// An application with the real device lent to it.
class MainLoop {
public:
    MainLoop(const char* title, std::vector<SceneEntry> entries)
        : window_(title), application_({&store_, &mixer_, &services_, &settings_, std::random_device()()},
                                       std::move(entries)) {
        // Connected before the first load, so the frame rate and cursor that a scene sets are
        // undone when it is left.
        scenes().left.add([this] { services_.leaveScene(); });
        scenes().load(0);
    }

    void run() {
        while (!window_.isClosing() && !services_.quitRequested()) {
            std::this_thread::sleep_until(pacer_.next());
            window_.takeEvents();
            if (window_.isAway())
                rest();
            else
                play();
        }
    }

private:
    void play() {
        for (int due = pacer_.takeDueFrames(Clock::now()); due > 0 && !services_.quitRequested(); --due) {
            application_.frame();
            ++undrawnFrames_;
        }
        // With `framesPerDrawing()` at 2 and 3 frames just played, the screen is drawn once and
        // the count restarts at 0.
        if (undrawnFrames_ >= services_.framesPerDrawing()) {
            undrawnFrames_ = 0;
            renderer_.draw();
            window_.present();
        }
    }

    /// Stops the game until the window is back. The system may end the process meanwhile.
    void rest() {
        input().cancelAll();
        mixer_.setSuspended(true);
        store_.flush();
        while (window_.isAway() && !window_.isClosing())
            window_.awaitEvent();
        mixer_.setSuspended(false);
        // A fresh pacer starts from now, so the time away is not owed as frames.
        pacer_ = FramePacer(Clock::now());
    }

    // The order matters: the renderer needs the window's graphics context, and the application
    // holds pointers to the four members before it, so it must be destroyed ahead of them.
    Window window_;
    Renderer renderer_{Renderer::Target::Window};
    Store store_{storePath()};
    Mixer mixer_{Mixer::Mode::Device};
    SystemServices services_;
    Settings settings_ = Settings::load();
    Application application_;
    FramePacer pacer_{Clock::now()};
    int undrawnFrames_ = 0;
};

} // namespace

int runInWindow(const char* title, std::vector<SceneEntry> entries) {
    if (assetFolder().empty()) {
        log::error(
            "cannot find the assets, which belong in assets/ or ../share/thistlecap/ beside the program");
        return EXIT_FAILURE;
    }
    try {
        MainLoop(title, std::move(entries)).run();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        log::error("{}", failure.what());
        return EXIT_FAILURE;
    }
}

} // namespace thistlecap
