#pragma once

#include "engine/audio/audio_source.h"
#include "popit/kit/kept.h"

namespace thistlecap::ZQ {

/// The kit's stored switches: 1 is closed. They are apart from the shell's.
inline constexpr const char* effectsClosedKey = "soundClosed";
inline constexpr const char* musicClosedKey = "musicClosed";

/// Owns the kit's music and its two switches. In scenes that are not the kit's it is silent, and silences
/// nothing.
class SoundManager : public NewestWins<SoundManager> {
public:
    struct Settings {
        std::vector<std::string> ownScenes;
        Clip mainMusic;                 ///< May be left out.
        float otherSceneMusicLevel = 1; ///< The music's volume after every later scene load.
        Clip timerTickClip = "common/tick";
    };

    explicit SoundManager(Settings settings);

    const Settings settings;
    AudioSource& mainMusic;
    bool allSoundClose = true; ///< All-sound mode: the music switch pauses the listener.

    bool soundClose() const { return soundClose_; }
    bool musicClose() const { return musicClose_; }

    /// Plays a clip once, unless the effects switch is closed.
    void playClip(const Clip& clip);
    /// Each sets, stores and applies a switch.
    void soundCloseEvent(bool closed);
    void musicCloseEvent(bool closed);
    void allSoundCloseEvent(bool closed);
    /// Applies the stored switches again.
    void ChecksoundAndMusic();
    void mainMusicMute(bool mute) { mainMusic.mute = mute; }

private:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override { holdListener(false); }
    void afterLoad();
    bool inOwnScene() const;
    void holdListener(bool hold);

    AudioSource& playClipSource_;
    bool soundClose_ = false;
    bool musicClose_ = false;
    bool holdsListener_ = false;
};

/// A hook for animations that tick.
class timerTick : public Component {
public:
    /// Plays the manager's tick.
    void clipRun();
};

} // namespace thistlecap::ZQ
