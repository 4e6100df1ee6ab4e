#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/scene.h"

namespace thistlecap::shell {

/// The fader: covers the screen, and then loads a scene. It runs in real time, so also in a paused game.
class LevelChanger : public Component {
public:
    /// Its object must be a canvas.
    LevelChanger();

    /// Starts the fade. A second call replaces the scene, and starts the fade again.
    void FadeToLevel(std::string sceneName);
    /// True from `FadeToLevel` on.
    bool fading() const { return fading_; }

private:
    void OnFadeComplete();

    Animator& animator_;
    Ref<Object> loading_;
    Ref<Object> shield_;
    std::string level_name_;
    float cover_ = 1;
    bool fading_ = false;
};

/// Gives a scene a fader, which also lets the scene fade in.
LevelChanger& addFader(Scene& scene);

} // namespace thistlecap::shell
