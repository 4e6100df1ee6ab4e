/*
 * Records requests for a scene and carries them out in settle, between frames. Both kinds of load
 * end up in requested_, where -1 means that nothing is asked for. enter then clears the old scene,
 * builds the new one and starts it, firing left and loaded on the way.
 */
#include "engine/scene/scenes.h"

#include "engine/core/log.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"

namespace thistlecap {

Scenes& scenes() {
    return shared<Scenes>();
}

int Scenes::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == name)
            return static_cast<int>(i);
    return -1;
}

const std::string& Scenes::name() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    return current_ < 0 ? none : entries_[current_].name;
}

bool Scenes::load(std::string_view name) {
    if (knows(name))
        return load(indexOf(name));
    log::error("there is no scene named \"{}\"", name);
    return false;
}

bool Scenes::load(int index) {
    if (index < 0 || index >= std::ssize(entries_)) {
        log::error("there is no scene number {}", index);
        return false;
    }
    requested_ = index;
    return true;
}

std::shared_ptr<SceneLoad> Scenes::loadGradually(std::string_view name) {
    if (!knows(name)) {
        log::error("there is no scene named \"{}\"", name);
        return nullptr;
    }
    // A second gradual load replaces the first, whose handle then makes no more progress.
    gradualIndex_ = indexOf(name);
    return gradual_ = std::make_shared<SceneLoad>();
}

void Scenes::unload(std::string_view sceneName) {
    unloading_ = unloading_ || sceneName == name();
}

// Scenes are built by code in a few milliseconds, so there is nothing to do ahead of the switch.
void Scenes::advanceGradualLoad() {
    constexpr float ready = 0.9f;
    // The switch takes at least two calls: one raises progress to 0.9, and a later one requests
    // the scene if activation is allowed.
    if (gradual_->progress < ready) {
        gradual_->progress = ready;
    } else if (gradual_->allowActivation) {
        gradual_->progress = 1;
        requested_ = gradualIndex_;
    }
}

bool Scenes::settle() {
    // A direct request takes precedence, and enter then drops the gradual load.
    if (gradual_ && requested_ < 0)
        advanceGradualLoad();
    if (std::exchange(unloading_, false))
        scene().clear(false);
    const bool changes = requested_ >= 0;
    // Building or starting a scene may request another. requested_ is reset before enter runs, so
    // that such a request survives and is served next.
    while (requested_ >= 0)
        enter(std::exchange(requested_, -1));
    return changes;
}

void Scenes::enter(int index) {
    gradual_ = nullptr;
    scene().clear(false);
    left();
    // Set after left has fired, so its listeners still see the old scene's name and index.
    current_ = index;
    gameTime().sinceLoad = 0;
    scene().assemble([&] { entries_[index].build(scene()); });
    if (requested_ >= 0)
        return; // Left during its creation: it never starts.
    loaded();
    scene().runStarts();
}

} // namespace thistlecap
