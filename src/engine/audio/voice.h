#pragma once

#include <cstdint>

namespace thistlecap {

/// Names one playing of a clip in the mixer. Ids are never reused; `None` is never playing.
enum class VoiceId : std::uint64_t { None };

/// How a voice sounds. All of it may change while it plays.
struct VoiceSettings {
    float volume = 1;
    float pitch = 1; ///< The playing speed; at 0 or below the voice stands still.
    bool loop = false;

    bool operator==(const VoiceSettings&) const = default;
};

} // namespace thistlecap
