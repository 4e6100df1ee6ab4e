#pragma once

#include "engine/render/drawable.h"

namespace thistlecap::soccer {

/// A disc in its player's colour, with its team's badge on top.
class DiscFace : public Drawable {
public:
    DiscFace(Tint tint, float radius);

    Tint tint;
    float radius;
    Picture badge; ///< With none, it is a plain puck.

    /// The child whose turning spins the top of the disc.
    Object& top() const { return *top_; }

    void draw(Painter& painter) const override;

private:
    Ref<Object> top_;
};

} // namespace thistlecap::soccer
