#pragma once

#include "engine/audio/audio_source.h"

// Small components that make a scene's own music obey the music switch.
namespace thistlecap::shell {

/// Music manager on: while music is on, asks the player to enable the first "Music Manager" source.
class MusicManagerAc : public Component {
public:
    /// Sound on: asks again. It asks by itself when it starts.
    void SesAc();

private:
    void onStart() override { SesAc(); }
};

/// Music manager silencer: while music is on, asks the player to disable every "Music Manager" source.
class MusicManagerSusturucu : public Component {
public:
    /// Sound down: asks again. It asks by itself when it starts.
    void SesKis();

private:
    void onStart() override { SesKis(); }
};

/// Is the sound on or off: when it starts, enables its object's source only if music is on.
class SesAcikMiKapaliMi : public Component {
    void onStart() override;
};

/// When it starts, mutes its sources if music is off, and unmutes them if it is on.
class all_sounds_close : public Component {
public:
    explicit all_sounds_close(std::vector<Ref<AudioSource>> musics) : musics_(std::move(musics)) {}

private:
    void onStart() override;

    std::vector<Ref<AudioSource>> musics_;
};

} // namespace thistlecap::shell
