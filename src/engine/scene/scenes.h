#pragma once

#include "engine/core/signal.h"
#include "engine/scene/scene_entry.h"

#include <memory>
#include <string_view>

namespace thistlecap {

/// A load that goes on over several frames, and can be held just before the switch.
struct SceneLoad {
    float progress = 0;          ///< Rises to exactly 0.9, and is 1 once the old scene is gone.
    bool allowActivation = true; ///< While false, the old scene stays.
};

/// Knows every scene by name and index, and replaces the running one between two frames.
class Scenes {
public:
    /// Asks for a scene; the last request of a frame wins. An unknown one is logged, and gives false.
    bool load(std::string_view name);
    bool load(int index);
    void reload() { load(current_); }
    /// Starts a gradual load. One of an unknown scene is logged, and gives null.
    std::shared_ptr<SceneLoad> loadGradually(std::string_view name);
    /// Destroys the running scene's objects at the end of the frame if it has this name, and loads nothing.
    void unload(std::string_view name);

    bool knows(std::string_view name) const { return indexOf(name) >= 0; }
    /// True from a request until the new scene is there.
    bool changing() const { return requested_ >= 0 || gradual_; }
    /// The running scene's name and index: empty and -1 before the first.
    const std::string& name() const;
    int index() const { return current_; }
    const std::vector<SceneEntry>& entries() const { return entries_; }

    /// Fires when the old scene is gone, and before the next is built.
    Signal<> left;
    /// Fires after a new scene's components are created, and before they start.
    Signal<> loaded;

    // For the engine.
    void setEntries(std::vector<SceneEntry> entries) { entries_ = std::move(entries); }
    /// Carries out what was asked for, and tells whether the scene changed.
    bool settle();

private:
    int indexOf(std::string_view name) const;
    void advanceGradualLoad();
    void enter(int index);

    std::vector<SceneEntry> entries_;
    int current_ = -1;
    int requested_ = -1;
    bool unloading_ = false;
    std::shared_ptr<SceneLoad> gradual_;
    int gradualIndex_ = -1;
};

Scenes& scenes();

} // namespace thistlecap
