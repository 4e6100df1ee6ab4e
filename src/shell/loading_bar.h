#pragma once

#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"

namespace thistlecap::shell {

/// The loading bar: stops the game, and lets the next scene in once it is ready and the bar is full.
class LoadingTimer : public Component {
public:
    /// The name of the object that carries it.
    static constexpr const char* objectName = "LoadingCode";

    LoadingTimer();

    /// Shows the bar, and starts the load.
    void LoadingBarOpen(std::string sceneName);
    /// True while the bar shows.
    bool busy() const { return CanvasLoading_.visible(); }

private:
    Routine loadingbarwait(std::string sceneName);

    Object& CanvasLoading_;
    Object& DolumBar_;
};

/// Gives a scene the loading bar that `game_canvas::redirectLoading` needs.
LoadingTimer& addLoadingBar(Scene& scene);

} // namespace thistlecap::shell
