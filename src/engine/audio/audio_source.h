#pragma once

#include "engine/audio/clip.h"
#include "engine/audio/voice.h"
#include "engine/scene/component.h"

#include <vector>

namespace thistlecap {

/// Plays a clip of its own, and one-shots beside it, in real time. The fields may change while it plays.
/// It falls silent when it is disabled, hidden or destroyed, and plays nothing while it is so.
class AudioSource : public Component {
public:
    explicit AudioSource(Clip clip = {}, float volume = 1) : clip(std::move(clip)), volume(volume) {}

    Clip clip;    ///< What the next `play` plays.
    float volume; ///< Kept within 0..1. Multiplies the one-shots too.
    float pitch = 1;
    bool loop = false;
    bool mute = false;       ///< Goes on playing, unheard.
    bool playOnShow = false; ///< Plays `clip` each time it is shown or enabled.

    /// Plays `clip` from its beginning.
    void play();
    /// Plays a clip once, beside whatever else is playing.
    void playOneShot(const Clip& shot, float shotVolume = 1);
    /// Ends `clip` and every one-shot.
    void stop();
    /// True while `clip` or a one-shot plays.
    bool isPlaying() const;

private:
    struct Shot {
        VoiceId voice;
        float volume;
    };

    void onEnable() override { justShown_ = true; }
    void onDisable() override { stop(); }
    void onLateFrame() override;
    VoiceId start(const Clip& sound, const VoiceSettings& voiceSettings) const;
    VoiceSettings settings(float ownVolume, bool loops) const;

    VoiceId own_ = VoiceId::None;
    std::vector<Shot> shots_;
    bool justShown_ = false;
};

/// Plays a clip once with no source, so that it goes on when its cause is hidden or the scene changes.
void playSound(const Clip& clip, float volume = 1, float pitch = 1);

} // namespace thistlecap
