#pragma once

#include "engine/render/label.h"

namespace thistlecap::dalgona {

/// The crack meter: taps fill it, and it drains by itself.
struct Strain {
    static constexpr float perTap = 0.15f;
    static constexpr float drainSeconds = 5;
    static constexpr float warnsAbove = 0.7f;
    static constexpr float breaksAbove = 0.98f;

    float value = 0;

    void tap() { value = value < breaksAbove ? std::min(value + perTap, 1.f) : value; }
    void drain(float seconds) { value = std::max(value - seconds / drainSeconds, 0.f); }
    bool high() const { return value > warnsAbove; }
    bool breaks() const { return value > breaksAbove; }
};

/// Shows a strain as a bar that turns from green to red, under a caption.
class CrackMeter : public Drawable {
public:
    CrackMeter();

    Strain strain;

    /// Makes the caption a shaking warning, or calms it.
    void warn(bool warning);
    /// Says that the candy is broken, for good.
    void showBroken();

    void draw(Painter& painter) const override;

private:
    Label& caption_;
    bool broken_ = false;
};

} // namespace thistlecap::dalgona
