/*
 * Connects a panel's buttons with the SoundManager. Each button registers its red line at start,
 * and the last one expected makes the panel show the manager's state. A click reads the manager's
 * flag, flips it and goes through set(), which updates the red line and calls the matching event.
 * The panel holds no switch state of its own.
 */
#include "popit/kit/switches.h"

#include "popit/kit/sound_manager.h"
#include "ui/button.h"
#include "ui/screen.h"

namespace thistlecap::ZQ {
namespace {

// The manager must exist before the first button starts.
SoundManager& manager() {
    return *SoundManager::Instance();
}

} // namespace

void sound_controller::trigger(Switch type, Object& redLine) {
    redLines_[static_cast<std::size_t>(type)] = redLine;
    // One button is expected in all-sound mode, otherwise two. The test is for equality, so
    // control() runs at that registration and not again at later ones.
    if (++triggerNumber_ == (manager().allSoundClose ? 1 : 2))
        control();
}

void sound_controller::control() {
    if (manager().allSoundClose) {
        set(Switch::AllSound, manager().musicClose());
    } else {
        set(Switch::Effects, manager().soundClose());
        set(Switch::Music, manager().musicClose());
    }
}

void sound_controller::soundsOC() {
    set(Switch::Effects, !manager().soundClose());
}

void sound_controller::musicOC() {
    set(Switch::Music, !manager().musicClose());
}

void sound_controller::allSoundEvent() {
    set(Switch::AllSound, !manager().musicClose());
}

void sound_controller::set(Switch type, bool closed) {
    // In the order of Switch, whose value indexes both this array and redLines_: Effects is 0,
    // Music 1, AllSound 2. A new order there needs the same one here.
    constexpr std::array events{&SoundManager::soundCloseEvent, &SoundManager::musicCloseEvent,
                                &SoundManager::allSoundCloseEvent};
    const auto index = static_cast<std::size_t>(type);
    if (redLines_[index])
        redLines_[index]->setShown(closed);
    (manager().*events[index])(closed);
}

void soundButtons::onStart() {
    if (Button* button = object().get<Button>()) {
        // Must be set before trigger() below, which takes from it how many buttons to wait for.
        if (btType_ == Switch::AllSound)
            manager().allSoundClose = true;
        button->clicked.add([this] {
            switch (btType_) {
            case Switch::Effects:
                return panel_.soundsOC();
            case Switch::Music:
                return panel_.musicOC();
            case Switch::AllSound:
                return panel_.allSoundEvent();
            }
        });
    }
    panel_.trigger(btType_, redLineImg_);
}

Button& addSwitch(Object& parent, sound_controller& panel, Switch type, std::string caption, Vec2 place) {
    Button& button = ui::button(parent, std::move(caption), place, {},
                                {.size = {320, 110}, .tint = ui::plum, .textSize = 42});
    const auto paint = [](Painter& painter) { painter.line({-128, -24}, {128, 24}, 11, ui::red.top); };
    // Hidden until the panel has heard from its buttons and shows the real state.
    Object& redLine = ui::drawing(ui::faceOf(button).object(), "red line", paint).object().hide();
    button.object().add<soundButtons>(panel, type, redLine);
    return button;
}

} // namespace thistlecap::ZQ
