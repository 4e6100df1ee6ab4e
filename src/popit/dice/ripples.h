#pragma once

#include "engine/scene/object.h"

namespace thistlecap::popit_dice {

/// Answers every touch with a ripple, and reminds of the die after a tap on a covered board.
/// Its object must be a canvas.
class TouchLocal : public Component {
public:
    /// No-pop sound: plays it, and has the next touch show a die.
    void NonPopSound();

private:
    void onFrame() override;
    void ripple(Vec2 place);
    void hint(Vec2 place);

    bool ZarGoster_ = false;
};

} // namespace thistlecap::popit_dice
