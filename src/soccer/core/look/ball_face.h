#pragma once

#include "engine/render/drawable.h"

namespace thistlecap::soccer {

/// A football seen from above. It is painted flat, but its patches move as if they lay on a sphere.
class BallFace : public Drawable {
public:
    explicit BallFace(float radius) : radius(radius) {}

    float radius;

    /// Turns it as far as rolling this way over the table does.
    void roll(Vec2 way);
    /// Turns it about its own axes.
    void spin(Vec3 angles);

    void draw(Painter& painter) const override;

private:
    void paintPatch(Painter& painter, Vec3 centre, Vec3 neighbour) const;

    Quat turn_ = euler(25, 10, 0);
};

} // namespace thistlecap::soccer
