#pragma once

#include "engine/audio/audio_source.h"

namespace thistlecap::board {

/// When its scene starts, fades the shell's music in, if music is on.
class ThemeMusic : public Component {
    void onStart() override;
};

/// A board's own music, heard in place of the shell's for as long as the music switch is on.
class TableMusic : public Component {
public:
    explicit TableMusic(Clip clip);

private:
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

    AudioSource& music_;
};

} // namespace thistlecap::board
