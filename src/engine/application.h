#pragma once

#include "engine/core/shared.h"
#include "engine/scene/scene_entry.h"

#include <cstdint>
#include <vector>

namespace thistlecap {

class Mixer;
class Services;
class Store;
struct Settings;

/// What the front end, a window or the driver, lends to an application. All of it outlives the application.
struct Host {
    Store* store = nullptr;
    Mixer* mixer = nullptr;
    Services* services = nullptr;
    const Settings* settings = nullptr;
    std::uint64_t seed = 1;
};

inline const Host& host() {
    return shared<Host>();
}

/// One run of the game: it owns the scene and all class-wide state. Only one exists at a time.
class Application {
public:
    /// Starts with no scene; ask scenes() for the first.
    Application(const Host& host, std::vector<SceneEntry> entries);
    ~Application();

    /// Loads the scene that was asked for, if any, and runs a sixtieth of a second.
    void frame();

private:
    void advanceClocks();
    void runPhysicsSteps();

    SharedValues shared_;
    double sinceLoad_ = 0;
    double unstepped_ = 0;
};

} // namespace thistlecap
