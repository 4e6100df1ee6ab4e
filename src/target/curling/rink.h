#pragma once

#include "engine/render/drawable.h"
#include "engine/scene/scene.h"
#include "target/curling/rules.h"

namespace thistlecap::curling {

inline constexpr Vec2 stoneSpot{-9.34f, -0.19f};
inline constexpr Vec2 houseCentre{8.6f, 0};
inline constexpr std::array ringRadii{4.9f, 3.f, 1.25f};

/// The ice with its rings, and the obstacles of the later rounds.
class Rink : public Drawable {
public:
    Rink();

    std::optional<int> litRing;

    /// Sets out the obstacles of a round, from 0. The first has none.
    void layOut(int round);

    void draw(Painter& painter) const override;

private:
    void paintIce(Painter& painter) const;
    void paintHouse(Painter& painter) const;

    std::vector<Ref<Object>> sahneler_; ///< Layouts.
};

} // namespace thistlecap::curling
