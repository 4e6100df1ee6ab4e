#pragma once

#include "engine/audio/recording.h"
#include "engine/audio/voice.h"

#include <optional>
#include <vector>

#include <AL/al.h>

namespace thistlecap {

/// Hands decoded samples of a recording to an OpenAL buffer.
void fillBuffer(ALuint buffer, const Recording& recording, std::span<const std::int16_t> samples);

/// The audible side of a voice: an OpenAL source, which it owns. It starts at its first update.
class Playback {
public:
    /// Plays a buffer that holds a whole clip.
    Playback(ALuint source, ALuint buffer);
    /// Streams a recording, decoding a little each frame.
    Playback(ALuint source, const Recording& recording);
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;
    ~Playback();

    /// Applies the settings (pitch 0 pauses) and tops the stream up.
    void update(const VoiceSettings& settings);
    /// False once the last sample has been played.
    bool sounding() const;

private:
    ALint query(ALenum property) const;
    void feedStream(bool loop);
    bool decodeChunk(ALuint buffer, bool loop);

    ALuint source_;
    std::optional<VoiceSettings> applied_;
    const Recording* streamed_ = nullptr;
    std::optional<Decoder> decoder_;
    std::vector<ALuint> chunks_;
    std::vector<ALuint> idleChunks_;
};

} // namespace thistlecap
