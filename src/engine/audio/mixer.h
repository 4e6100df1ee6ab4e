#pragma once

#include "engine/audio/clip.h"
#include "engine/audio/listener.h"
#include "engine/audio/voice.h"

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace thistlecap {

class AudioDevice;
class Playback;
struct Recording;

/// A sound that was started, at the volume at which it could be heard.
struct StartedSound {
    std::string clip;
    float volume = 0;
    float time = 0; ///< Game time since the scene was loaded.
};

/// Plays voices. What is playing follows the frame clock alone, so a run is the same with or without a
/// device. Games use AudioSource instead.
class Mixer {
public:
    enum class Mode {
        Device,   ///< The default sound device; silent if there is none.
        Silent,   ///< Keeps time and decodes nothing.
        Loopback, ///< Mixes into memory, for `takeSamples`.
    };
    static constexpr int loopbackRate = 44100;

    explicit Mixer(Mode mode = Mode::Silent);
    ~Mixer();

    /// The mode in effect: Silent if the one asked for could not be opened.
    Mode mode() const { return mode_; }
    /// A clip's length in seconds. A missing or damaged clip has length 0 and logs one error.
    float length(const Clip& clip);

    /// Starts a voice, and records it as started at `time`.
    VoiceId start(const Clip& clip, const VoiceSettings& settings, float time = 0);
    /// Changes how a voice sounds.
    void adjust(VoiceId id, const VoiceSettings& settings);
    /// Ends a voice.
    void stop(VoiceId id);
    /// True until a voice has run to its end or was stopped.
    bool isPlaying(VoiceId id) const;
    /// Ends every voice, as when an application closes.
    void stopAll();

    /// Sets the overall volume and pause.
    void setListener(const Listener& listener);
    /// Holds the device while the application is in the background and runs no frames.
    void setSuspended(bool suspended);
    /// Lets real time pass for every voice, and keeps the device fed. Called once a frame.
    void advance(float seconds);

    /// The sounds started since the last call, oldest first.
    std::vector<StartedSound> takeStarted();
    /// In loopback mode, the mono mix since the last call.
    std::vector<float> takeSamples();

private:
    struct Voice;

    const Recording& recording(const Clip& clip);
    VoiceSettings heard(const VoiceSettings& settings) const;
    void refreshPlaybacks();

    Mode mode_;
    std::unique_ptr<AudioDevice> device_;
    std::unordered_map<std::string, std::unique_ptr<Recording>> recordings_;
    std::vector<Voice> voices_;
    std::uint64_t lastId_ = 0;
    Listener listener_;
    bool suspended_ = false;
    std::deque<StartedSound> started_;
    std::vector<float> samples_;
};

/// The mixer that the host lent to the application, or a silent one.
Mixer& mixer();

} // namespace thistlecap
