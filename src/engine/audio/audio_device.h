#pragma once

#include "engine/audio/voice.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

namespace thistlecap {

class Playback;
struct Recording;

/// An OpenAL device with its context and its decoded short clips. One is open at a time.
class AudioDevice {
public:
    /// The default output, or null if there is none.
    static std::unique_ptr<AudioDevice> openDefault();
    /// A mono device that mixes only when `render` asks, or null.
    static std::unique_ptr<AudioDevice> openLoopback(int rate);

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Starts a recording, which must outlive the device. Null if the device has no source left.
    std::unique_ptr<Playback> play(const Recording& recording, const VoiceSettings& settings);
    /// Mixes the next frames of a loopback device onto the end of `samples`.
    void render(int frames, std::vector<float>& samples);

private:
    AudioDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
    static std::unique_ptr<AudioDevice> open(ALCdevice* device, const ALCint* attributes);
    ALuint wholeBuffer(const Recording& recording);

    ALCdevice* device_;
    ALCcontext* context_;
    std::unordered_map<const Recording*, ALuint> buffers_;
};

} // namespace thistlecap
