#pragma once

namespace thistlecap {

/// The ear that every sound reaches. It outlives a scene.
struct Listener {
    float volume = 1;    ///< Multiplies every sound.
    bool paused = false; ///< Holds every sound where it is.
};

/// The running application's listener.
Listener& listener();

} // namespace thistlecap
