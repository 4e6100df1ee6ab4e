#pragma once

#include "engine/scene/component.h"

namespace thistlecap::checkers {

/// The wait between the last move and the result, with its jingle.
inline constexpr float resultDelay = 1.2f;

enum class AudioType { Move, Capture, GameOver, Random, SuperChecker };

/// Plays the game's sounds.
class AudioController : public Component {
public:
    /// Plays a sound, if effects are on. `GameOver` comes after `resultDelay`.
    void PlayOneShotAudio(AudioType type);
};

} // namespace thistlecap::checkers
