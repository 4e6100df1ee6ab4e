#pragma once

#include "engine/render/drawable.h"

#include <optional>

namespace thistlecap::carrom {

/// A ring that fills over a player's turn, changes colour, and warns near the end.
class Timer : public Drawable {
public:
    static constexpr float timerValue = 15; ///< The length of a turn in seconds.

    /// `scoretab` pulses with the last warnings.
    explicit Timer(Object& scoretab) : scoretab_(scoretab) {}

    Signal<> TimerOver;

    void EnableTimer() { elapsed_ = 0; }
    void DisableTimer() { elapsed_.reset(); }

    void draw(Painter& painter) const override;

private:
    void onFrame() override;

    Object& scoretab_;
    std::optional<float> elapsed_;
    Color bandColor_;
    bool yaks_ = false; // It has warned, and not flashed since. This carries over to its next turn.
};

} // namespace thistlecap::carrom
