#pragma once

#include "engine/widgets/button.h"

#include <array>

namespace thistlecap::ZQ {

enum class Switch { Effects, Music, AllSound };

/// A scene's switch panel. It needs a SoundManager, and applies its state once the buttons have registered.
class sound_controller : public Component {
public:
    /// Registers a button's red line, which shows while its switch is closed.
    void trigger(Switch type, Object& redLine);
    /// Shows the manager's state and applies it again.
    void control();

    /// Each flips one switch.
    void soundsOC();
    void musicOC();
    void allSoundEvent();

private:
    void set(Switch type, bool closed);

    std::array<Ref<Object>, 3> redLines_;
    int triggerNumber_ = 0;
};

/// One button of the panel.
class soundButtons : public Component {
public:
    soundButtons(sound_controller& panel, Switch btType, Object& redLineImg)
        : panel_(panel), btType_(btType), redLineImg_(redLineImg) {}

private:
    void onStart() override;

    sound_controller& panel_;
    Switch btType_;
    Object& redLineImg_;
};

/// Adds a captioned switch button, over which a red line lies while the switch is closed.
Button& addSwitch(Object& parent, sound_controller& panel, Switch type, std::string caption, Vec2 place);

} // namespace thistlecap::ZQ
