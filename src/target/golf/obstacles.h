#pragma once

#include "engine/render/drawable.h"
#include "engine/scene/object.h"
#include "target/golf/courses.h"

namespace thistlecap::golf {

inline constexpr auto holeName = "cukur";
inline constexpr auto wallTag = "Corner";
inline constexpr auto propellerTag = "CornerPervane";
inline constexpr auto bumperTag = "CornerYuvarlak"; ///< Followed by the bumper's colour.
inline constexpr auto sawTag = "saw";

/// The halo of something that a ball can strike. It is dark but for a flash.
class Glow : public Drawable {
public:
    Glow(Vec2 size, Color flash);

    bool lit = false;

    void draw(Painter& painter) const override;

private:
    Vec2 size_;
};

/// Adds the walls, bumpers, propellers and saws of a layout.
void addObstacles(Object& course, const Layout& layout);

} // namespace thistlecap::golf
