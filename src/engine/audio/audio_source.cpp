#include "engine/audio/audio_source.h"

#include "engine/audio/listener.h"
#include "engine/audio/mixer.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"

namespace thistlecap {
namespace {

VoiceId startVoice(const Clip& clip, const VoiceSettings& settings) {
    mixer().setListener(listener());
    return mixer().start(clip, settings, gameTime().sinceLoad);
}

} // namespace

void playSound(const Clip& clip, float volume, float pitch) {
    // Nobody can stop such sounds, so held ones would pile up and be heard all at once.
    if (!listener().paused)
        startVoice(clip, {.volume = volume, .pitch = pitch});
}

VoiceSettings AudioSource::settings(float ownVolume, bool loops) const {
    return {.volume = mute ? 0 : clamp01(volume) * ownVolume, .pitch = pitch, .loop = loops};
}

VoiceId AudioSource::start(const Clip& sound, const VoiceSettings& voiceSettings) const {
    // Not active(): another component may ask for a sound in its onCreate, before this one has had its own.
    const bool audible = alive() && enabled() && object().visible();
    return audible ? startVoice(sound, voiceSettings) : VoiceId::None;
}

void AudioSource::play() {
    justShown_ = false;
    mixer().stop(own_);
    own_ = start(clip, settings(1, loop));
}

void AudioSource::playOneShot(const Clip& shot, float shotVolume) {
    shots_.push_back({start(shot, settings(shotVolume, false)), shotVolume});
}

void AudioSource::stop() {
    justShown_ = false;
    if (own_ != VoiceId::None)
        mixer().stop(std::exchange(own_, VoiceId::None));
    for (const Shot& shot : std::exchange(shots_, {}))
        mixer().stop(shot.voice);
}

bool AudioSource::isPlaying() const {
    const auto playing = [](const Shot& shot) { return mixer().isPlaying(shot.voice); };
    return (justShown_ && playOnShow && clip) || mixer().isPlaying(own_) ||
           std::ranges::any_of(shots_, playing);
}

void AudioSource::onLateFrame() {
    // Waiting until now lets a sound switch mute or disable the source in its start, before anything is
    // heard.
    if (std::exchange(justShown_, false) && playOnShow)
        play();

    volume = clamp01(volume);
    if (own_ != VoiceId::None)
        mixer().adjust(own_, settings(1, loop));
    std::erase_if(shots_, [](const Shot& shot) { return !mixer().isPlaying(shot.voice); });
    for (const Shot& shot : shots_)
        mixer().adjust(shot.voice, settings(shot.volume, false));
}

} // namespace thistlecap
