#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace thistlecap::shell {

/// The music player. The first to start outlives scene loads; later ones destroy their objects.
class music_redirect : public Component {
public:
    /// What scenes ask of the player, which it does in its next frame.
    struct Requests {
        bool MusicManagerBul = false; ///< The objects named "Music Manager" have been looked for.
        bool MusicKes = false;        ///< Switch their sources off.
        bool MusciAc = false;         ///< Switch the first one's source on.
    };

    explicit music_redirect(Clip music = "common/music");

    AudioSource& source;

    /// The one live player, or null.
    static music_redirect* redirect();

    /// Fades the music in, whatever the music switch says.
    void play_music() { run(FadeMusicOpen(false)); }
    /// Fades the music out.
    void stop_music() { run(FadeMusicClose(false)); }
    /// Ends any fade at the volume that the switch asks for. For a paused game, where fades stand still.
    void jumpToSwitch();
    /// Cut the sound: destroys the player.
    void seskesme() { object().destroy(); }
    /// Search again: looks for "Music Manager" objects once more, in the next frame.
    void TekrarAra();

private:
    void onStart() override;
    void onFrame() override;
    Routine FadeMusicOpen(bool tekseferses);
    Routine FadeMusicClose(bool tekseferses);
    Routine fade(float step, float finalVolume, bool silentAtOnce);
    void switchManager(const Ref<Object>& manager, bool on);

    std::vector<Ref<Object>> MusicManager_;
};

} // namespace thistlecap::shell
