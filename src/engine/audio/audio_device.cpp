/*
 * Opens an OpenAL output, real or in memory, and starts playbacks on it. Both ways of opening
 * share one path that makes the context current or returns null. Short recordings are decoded once
 * into buffers that the device owns, while longer ones go to a streaming playback. Playbacks must
 * be destroyed before the device, because their destructors make OpenAL calls that need its
 * context.
 */
#include "engine/audio/audio_device.h"

#include "engine/audio/playback.h"
#include "engine/audio/recording.h"
#include "engine/core/log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace thistlecap {
namespace {

/// Clips up to this many seconds are decoded once and kept. Longer ones would stall a frame, and are
/// streamed.
constexpr float longestKeptClip = 1.0f;

} // namespace

// Four players can set off many sounds at once; the limiter keeps their sum from clipping.
std::unique_ptr<AudioDevice> AudioDevice::openDefault() {
    // The games are flat: headphone spatialising would only colour their sounds.
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return open(alcOpenDevice(nullptr), attributes);
}

std::unique_ptr<AudioDevice> AudioDevice::openLoopback(int rate) {
    const ALCint attributes[] = {ALC_FREQUENCY,
                                 rate,
                                 ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_MONO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_TRUE,
                                 0};
    return open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

std::unique_ptr<AudioDevice> AudioDevice::open(ALCdevice* device, const ALCint* attributes) {
    ALCcontext* context = device ? alcCreateContext(device, attributes) : nullptr;
    if (!context) {
        // The device may have opened though its context failed; it is closed here, as no
        // AudioDevice will own it.
        if (device)
            alcCloseDevice(device);
        log::info("no sound device: playing silently");
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::unique_ptr<AudioDevice>(new AudioDevice(device, context));
}

AudioDevice::~AudioDevice() {
    // Buffers are deleted while their context is still current. The context is then released
    // before it is destroyed, and the device closes last.
    for (const auto& [recording, buffer] : buffers_)
        alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

ALuint AudioDevice::wholeBuffer(const Recording& recording) {
    // A first lookup inserts 0, which stands for not yet decoded. The key is the recording's
    // address, so a recording must not move while the device lives.
    ALuint& buffer = buffers_[&recording];
    if (!buffer) {
        std::vector<std::int16_t> samples(static_cast<std::size_t>(recording.frames * recording.channels));
        // Cut to the count that was really read, in case the decoder yields less than the
        // recording's frame count promises.
        samples.resize(Decoder(recording).read(samples));
        alGenBuffers(1, &buffer);
        fillBuffer(buffer, recording, samples);
    }
    return buffer;
}

std::unique_ptr<Playback> AudioDevice::play(const Recording& recording, const VoiceSettings& settings) {
    ALuint source = 0;
    // On failure the name stays 0, and the caller gets null.
    alGenSources(1, &source);
    if (!source)
        return nullptr;
    auto playback = recording.length <= longestKeptClip
                        ? std::make_unique<Playback>(source, wholeBuffer(recording))
                        : std::make_unique<Playback>(source, recording);
    // This first update applies the settings and starts the source, unless the pitch is 0.
    playback->update(settings);
    return playback;
}

void AudioDevice::render(int frames, std::vector<float>& samples) {
    const std::size_t end = samples.size();
    // One float per frame, as the loopback is mono. The write address is taken after the resize,
    // which may move the storage.
    samples.resize(end + static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(device_, samples.data() + end, frames);
}

} // namespace thistlecap
