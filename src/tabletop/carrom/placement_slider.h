#pragma once

#include "engine/audio/audio_source.h"
#include "engine/widgets/slider.h"
#include "tabletop/carrom/striker.h"

namespace thistlecap::carrom {

/// Lets a slider, whose value is a y on the baseline, place the striker.
class PlacementSlider : public Component {
public:
    PlacementSlider(Slider& slider, Striker1& striker);

    /// Shows it, at the middle, for its player's turn; or hides it.
    void offer(bool mine);
    /// Leaves it in sight but dead, for the length of a shot.
    void lock() { slider_.interactable = false; }

private:
    void slide(float y);

    Slider& slider_;
    Striker1& striker_;
    AudioSource& anases_;
    RoutineHandle soundCycle_;
};

} // namespace thistlecap::carrom
