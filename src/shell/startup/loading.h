#pragma once

#include "engine/render/material.h"
#include "engine/scene/scene.h"

namespace thistlecap::shell {

inline constexpr const char* loadingScene = "LoadingEkrani";

/// Loads the main menu after a fixed wait.
class loadingTime : public Component {
    void onStart() override;
};

/// Raises the value "_Cutoff" of its material from 0 to 1, for a radial fill.
class LoadStartScene : public Component {
public:
    static constexpr const char* cutoff = "_Cutoff";

    int timeToComplete = 3; ///< In seconds.
    Material material{.floats = {{cutoff, 0.f}}};

private:
    void onStart() override { run(fill()); }
    Routine fill();
};

/// Builds the loading screen, which also starts the music, and the services that wait for the consent.
void buildLoading(Scene& scene);

} // namespace thistlecap::shell
