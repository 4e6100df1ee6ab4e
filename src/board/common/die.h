#pragma once

#include "engine/render/drawable.h"
#include "engine/widgets/button.h"
#include "ui/theme.h"

namespace thistlecap::board {

/// A die on a coloured mat, which is also the button that rolls it. It beckons while it may be rolled.
class Die : public Drawable {
public:
    /// `radius` is that of the mat. It takes one finger at a time: while one rests on it, another's press
    /// does nothing, not even when it lifts, so that a resting finger cannot roll it again for the next turn.
    explicit Die(float radius) : button(object().add<Button>(radius)), radius_(radius) {
        button.area().oneFingerAtATime = true;
    }

    Button& button;
    Tint mat = ui::red;

    /// Makes the button unusable, tumbles, and returns the face, 1 to 6, on which it will land.
    int roll();

    void draw(Painter& painter) const override;

private:
    float radius_;
    int face_ = 6;
    float tumble_ = 1; // From 0 as it is thrown to 1 at rest.
};

} // namespace thistlecap::board
