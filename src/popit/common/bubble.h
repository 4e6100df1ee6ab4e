#pragma once

#include "engine/render/drawable.h"

// The silicone bubble of the pop-it games.
namespace thistlecap::popit {

/// Paints a bubble lit from above: a glossy dome at `depth` 0, a dimple at 1, and a little beyond either.
void paintBubble(Painter& painter, Vec2 centre, float radius, Tint tint, float depth);

/// A bubble that sinks and springs back, in any units. It takes no touches and makes no sound.
/// Its light comes from the top of the screen however its object is turned.
class BubbleFace : public Drawable {
public:
    BubbleFace(float radius, Tint tint) : radius(radius), tint(tint) {}

    float radius;
    Tint tint;

    /// Pushes it in, with a ripple.
    void sink();
    /// Lets it spring out again.
    void rise() { sunk_ = false; }
    /// True from `sink` until `rise`.
    bool sunk() const { return sunk_; }
    /// True once its spring and ripple have settled, so that it looks the same from frame to frame.
    bool atRest() const { return depth_ == (sunk_ ? 1.f : 0.f) && ripple_ == 0; }

    void draw(Painter& painter) const override;

private:
    void onFrame() override;

    bool sunk_ = false;
    float depth_ = 0;
    float speed_ = 0;
    float ripple_ = 0; // Fades from 1.
};

/// Plays one of five pops at random, if effects are on.
void playPop(float volume = 0.8f, float pitch = 1);

} // namespace thistlecap::popit
