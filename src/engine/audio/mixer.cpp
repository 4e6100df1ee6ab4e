/*
 * Keeps a list of voices and moves their positions by the frame time, with a playback beside each
 * if a device can supply one. A voice stores the settings it was given, and heard combines them
 * with the listener and suspension when they are applied. Changes from adjust and setListener
 * reach the playbacks at the next refresh, which advance does before it mixes or moves anything.
 */
#include "engine/audio/mixer.h"

#include "engine/application.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/playback.h"
#include "engine/audio/recording.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace thistlecap {
namespace {

/// Nobody drains the record in the real game, so it keeps only the latest.
constexpr std::size_t maxStarted = 4096;

float clampVolume(float volume) {
    // The comparison is false for NaN as well, so that also becomes 0.
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

} // namespace

struct Mixer::Voice {
    VoiceId id;
    VoiceSettings settings;
    double length;
    double position = 0;
    std::unique_ptr<Playback> playback{}; ///< Null when nothing can be heard.

    bool playing() const { return position < length; }
};

Mixer& mixer() {
    return host().mixer ? *host().mixer : shared<Mixer>();
}

Listener& listener() {
    return shared<Listener>();
}

float Clip::length() const {
    return mixer().length(*this);
}

Mixer::Mixer(Mode mode) : mode_(mode) {
    if (mode == Mode::Device)
        device_ = AudioDevice::openDefault();
    else if (mode == Mode::Loopback)
        device_ = AudioDevice::openLoopback(loopbackRate);
    if (!device_)
        mode_ = Mode::Silent;
}

// Defined here, where the types that the header only declares are complete. Members go in reverse
// order, so voices_ and their playbacks are destroyed before device_.
Mixer::~Mixer() = default;

const Recording& Mixer::recording(const Clip& clip) {
    auto& entry = recordings_[clip.name];
    if (!entry) {
        // Loaded once per name and kept, even if its length turns out to be 0. Without a device
        // nothing will be decoded, so the encoded bytes are freed; the swap releases the memory,
        // which clear need not do.
        entry = std::make_unique<Recording>(Recording::load(clip.name));
        if (!device_)
            std::string().swap(entry->encoded);
    }
    return *entry;
}

float Mixer::length(const Clip& clip) {
    return clip ? recording(clip).length : 0;
}

VoiceSettings Mixer::heard(const VoiceSettings& settings) const {
    const bool held = listener_.paused || suspended_;
    // A volume of 0.5 under a listener at 0.5 gives 0.25. Holding is expressed as pitch 0, which
    // both stops the position in advance and pauses the playback.
    return {.volume = clampVolume(settings.volume) * clampVolume(listener_.volume),
            .pitch = !held && settings.pitch > 0 ? settings.pitch : 0,
            .loop = settings.loop};
}

VoiceId Mixer::start(const Clip& clip, const VoiceSettings& settings, float time) {
    if (!clip)
        return VoiceId::None;
    if (started_.size() == maxStarted)
        started_.pop_front();
    // Recorded before the length is checked, so a clip that cannot play is listed too. When full,
    // the record drops its oldest entry.
    started_.push_back({clip.name, heard(settings).volume, time});

    const Recording& sound = recording(clip);
    if (sound.length <= 0)
        return VoiceId::None;
    Voice voice{static_cast<VoiceId>(++lastId_), settings, sound.length};
    // This may be null when no source is left; the voice then keeps time unheard.
    if (device_)
        voice.playback = device_->play(sound, heard(settings));
    return voices_.emplace_back(std::move(voice)).id;
}

void Mixer::adjust(VoiceId id, const VoiceSettings& settings) {
    const auto voice = std::ranges::find(voices_, id, &Voice::id);
    // An id whose voice has already ended is ignored.
    if (voice != voices_.end())
        voice->settings = settings;
}

void Mixer::stop(VoiceId id) {
    std::erase_if(voices_, [id](const Voice& voice) { return voice.id == id; });
}

bool Mixer::isPlaying(VoiceId id) const {
    const auto voice = std::ranges::find(voices_, id, &Voice::id);
    return voice != voices_.end() && voice->playing();
}

void Mixer::stopAll() {
    voices_.clear();
}

void Mixer::setListener(const Listener& listener) {
    listener_ = listener;
}

void Mixer::setSuspended(bool suspended) {
    suspended_ = suspended;
    // Applied at once, because advance is not called while no frames run.
    refreshPlaybacks();
}

void Mixer::refreshPlaybacks() {
    for (Voice& voice : voices_) {
        if (voice.playback)
            voice.playback->update(heard(voice.settings));
    }
}

void Mixer::advance(float seconds) {
    refreshPlaybacks();
    if (mode_ == Mode::Loopback)
        device_->render(static_cast<int>(std::lround(seconds * loopbackRate)), samples_);

    for (Voice& voice : voices_) {
        if (!voice.playing())
            continue;
        // Position counts seconds of the clip, so pitch 2 covers it twice as fast. A loop keeps
        // its overshoot: 1.02 in a clip of length 1 becomes 0.02.
        voice.position += seconds * heard(voice.settings).pitch;
        if (voice.settings.loop)
            voice.position = std::fmod(voice.position, voice.length);
    }
    // The device runs a little behind the frame clock: a voice that is over stays until its tail has been
    // heard.
    std::erase_if(voices_, [](const Voice& voice) {
        // A voice set to pitch 0 would hold its tail forever, and a looping source would not stop
        // by itself, so neither is waited for. The voice's own pitch is tested, not the heard one,
        // so a listener's pause does not cut tails off.
        const bool sounding = voice.playback && voice.playback->sounding() && voice.settings.pitch > 0;
        return !voice.playing() && (!sounding || voice.settings.loop);
    });
}

std::vector<StartedSound> Mixer::takeStarted() {
    std::vector<StartedSound> sounds(started_.begin(), started_.end());
    started_.clear();
    return sounds;
}

std::vector<float> Mixer::takeSamples() {
    return std::exchange(samples_, {});
}

} // namespace thistlecap
