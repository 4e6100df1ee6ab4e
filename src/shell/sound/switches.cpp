/*
 * Builds the music and effects buttons and carries a press through to the store, the icons and,
 * for sound_oc(), the running music. A press writes the store first, since the steps after it ask
 * for the new state.
 */
#include "shell/sound/switches.h"

#include "engine/scene/game_time.h"
#include "engine/store/store.h"
#include "shell/music_player.h"
#include "ui/sound.h"

namespace thistlecap::shell {

in_game_sound_controller::in_game_sound_controller()
    : sound_icon_(ui::faceOf(ui::iconButton(object(), "music", {-62, 0}, [this] { sound_oc(); }))),
      sfx_icon_(ui::faceOf(ui::iconButton(object(), "sound", {62, 0}, [this] { sfx_oc(); }))) {}

void in_game_sound_controller::showSwitches() {
    sound_icon_.style.icon = ui::musicOn() ? "icons/music" : "icons/music-off";
    sfx_icon_.style.icon = ui::effectsOn() ? "icons/sound" : "icons/sound-off";
}

void in_game_sound_controller::sound_oc() {
    soundackapa();
    music_redirect* player = music_redirect::redirect();
    if (!player)
        return;
    // With game time stopped, the player jumps to the new state instead of fading to it.
    if (gameTime().scale == 0)
        player->jumpToSwitch();
    else if (ui::musicOn())
        player->play_music();
    else
        player->stop_music();
}

void in_game_sound_controller::soundackapa() {
    // The number has the opposite sense to the switch: 1 is written while music is on, to turn it
    // off.
    store().set(ui::musicKey, ui::musicOn() ? 1 : 0);
    showSwitches();
}

void in_game_sound_controller::sfx_oc() {
    store().set(ui::effectsKey, ui::effectsOn() ? 1 : 0);
    showSwitches();
}

in_game_sound_controller& addSoundSwitches(Object& parent, Vec2 place) {
    return parent.child("sound switches").at(place).add<in_game_sound_controller>();
}

} // namespace thistlecap::shell
