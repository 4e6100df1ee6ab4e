/*
 * Ties the slider and the striker together both ways: a drag slides the striker, and a nudge of
 * the striker sets the slider. Only a held slider moves the striker, so values set by code go no
 * further.
 */
#include "tabletop/carrom/placement_slider.h"

#include "ui/sound.h"

namespace thistlecap::carrom {

PlacementSlider::PlacementSlider(Slider& slider, Striker1& striker)
    : slider_(slider), striker_(striker), anases_(object().add<AudioSource>()) {
    slider.pressed.add([this] { striker_.setPlacing(true); });
    slider.released.add(striker, [this] {
        striker_.setPlacing(false);
        anases_.stop();
    });
    slider.changed.add([this](float y) { slide(y); });
    striker.nudged.add([this](float y) { slider_.set(y); });
}

void PlacementSlider::offer(bool mine) {
    object().setShown(mine);
    slider_.interactable = true;
    slider_.set(0);
}

void PlacementSlider::slide(float y) {
    if (!slider_.held())
        return;
    // An empty routine of one second serves as a timer, so a long drag restarts the sound at most
    // once a second.
    if (!soundCycle_.running()) {
        anases_.pitch = y > striker_.object().localPosition.y ? 1.15f : 0.9f;
        ui::playEffect(anases_, "common/slide", 0.4f);
        soundCycle_ = after(1, [] {});
    }
    striker_.slideTo(y);
}

} // namespace thistlecap::carrom
