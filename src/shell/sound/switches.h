#pragma once

#include "ui/button.h"

namespace thistlecap::shell {

/// The pair of round buttons, named "music" and "sound", that switch music and effects for every game.
class in_game_sound_controller : public Component {
public:
    in_game_sound_controller();

    /// Flips the music switch, and fades the music out or in.
    void sound_oc();
    /// Sound on-off: flips the music switch, and leaves the music as it is.
    void soundackapa();
    /// Flips the effects switch.
    void sfx_oc();

private:
    void onEnable() override { showSwitches(); }
    void showSwitches();

    ui::ButtonFace& sound_icon_;
    ui::ButtonFace& sfx_icon_;
};

/// Adds the two switches side by side, about a place.
in_game_sound_controller& addSoundSwitches(Object& parent, Vec2 place = Vec2(0));

} // namespace thistlecap::shell
