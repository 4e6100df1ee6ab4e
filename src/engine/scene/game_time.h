#pragma once

#include "engine/core/shared.h"

namespace thistlecap {

/// The clocks, in seconds. Game time is real time multiplied by `scale`.
struct GameTime {
    static constexpr float frame = 1.f / 60; ///< The real length of every frame.
    static constexpr float step = 0.02f;     ///< The game time of a physics step.

    /// 0 pauses the game, from the next frame on. It outlives the scene.
    float scale = 1;

    float delta = 0;      ///< The game time of this frame; during a physics step, of that step.
    float sinceLoad = 0;  ///< Game time since the scene was loaded.
    double total = 0;     ///< Game time since the application started.
    double realTotal = 0; ///< Real time since the application started.
    long frameCount = 0;
    /// How far game time has gone past the last physics step, as a share of a step.
    float stepFraction = 0;
};

inline GameTime& gameTime() {
    return shared<GameTime>();
}

} // namespace thistlecap
