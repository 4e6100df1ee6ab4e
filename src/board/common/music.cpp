/*
 * Lets a board's own music take the place of the shell's. TableMusic mutes the shell's player from
 * its start until it is destroyed.
 */
#include "board/common/music.h"

#include "shell/music_player.h"
#include "ui/sound.h"

namespace thistlecap::board {
namespace {

constexpr float musicVolume = 0.2f;

void muteTheme(bool mute) {
    // With no player there is nothing to mute, and the call does nothing.
    if (auto* player = shell::music_redirect::redirect())
        player->source.mute = mute;
}

} // namespace

void ThemeMusic::onStart() {
    if (auto* player = shell::music_redirect::redirect(); player && ui::musicOn())
        player->play_music();
}

TableMusic::TableMusic(Clip clip) : music_(object().add<AudioSource>(std::move(clip), musicVolume)) {
    music_.loop = true;
    music_.playOnShow = true;
    music_.setEnabled(ui::musicOn());
}

void TableMusic::onStart() {
    muteTheme(true);
}

void TableMusic::onFrame() {
    // Asked every frame, so the switch takes effect during a game.
    music_.setEnabled(ui::musicOn());
}

void TableMusic::onDestroy() {
    muteTheme(false);
}

} // namespace thistlecap::board
