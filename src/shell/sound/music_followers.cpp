/*
 * Applies the music switch to a scene's music, by raising flags in the shared Requests or by
 * setting the sources directly.
 */
#include "shell/sound/music_followers.h"

#include "engine/core/shared.h"
#include "shell/music_player.h"
#include "ui/sound.h"

namespace thistlecap::shell {

void MusicManagerAc::SesAc() {
    if (ui::musicOn())
        shared<music_redirect::Requests>().MusciAc = true;
}

void MusicManagerSusturucu::SesKis() {
    if (ui::musicOn())
        shared<music_redirect::Requests>().MusicKes = true;
}

void SesAcikMiKapaliMi::onStart() {
    object().get<AudioSource>()->setEnabled(ui::musicOn());
}

// The switch is read only here, so a later flip does not reach these sources through this
// component.
void all_sounds_close::onStart() {
    for (const Ref<AudioSource>& music : musics_)
        music->mute = !ui::musicOn();
}

} // namespace thistlecap::shell
