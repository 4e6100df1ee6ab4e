/*
 * Swaps the theme for the waltz while this component lives.
 */
#include "board/chess/music.h"

#include "shell/music_player.h"
#include "ui/sound.h"

namespace thistlecap::chess {
namespace {

constexpr float musicVolume = 0.2f;

void muteTheme(bool mute) {
    // There may be no player, in which case there is nothing to mute.
    if (auto* player = shell::music_redirect::redirect())
        player->source.mute = mute;
}

} // namespace

cheesmusic::cheesmusic() : music_(object().child("waltz").hide()) {
    auto& source = music_.add<AudioSource>("common/music-calm", musicVolume);
    source.loop = true;
    source.playOnShow = true;
}

void cheesmusic::onFrame() {
    music_.setShown(ui::musicOn());
    // Repeated in each frame, so a player that turns up later is silenced too.
    muteTheme(true);
}

void cheesmusic::onDestroy() {
    muteTheme(false);
}

} // namespace thistlecap::chess
