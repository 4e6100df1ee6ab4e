#pragma once

#include "engine/physics/collider_2d.h"
#include "party/star-launch/levels.h"

namespace thistlecap::star_launch {

inline constexpr const char* starTag = "puan";
inline constexpr const char* bonusStarTag = "puan3x";
inline constexpr int bonusPoints = 3;

/// Random star: lays out a level's stars, and brings a new one some time after each pickup.
class RandomYildiz : public Component {
public:
    explicit RandomYildiz(Level level) : level_(std::move(level)) {}

    /// Star comes out: set at a pickup. The pickups of one frame bring one star.
    bool yildizCikar = false;

private:
    void onStart() override;
    void onFrame() override;
    void addStar(Vec2 place);

    Level level_;
    std::size_t yildizcikansayi_ = 0; // The next spawn point.
};

/// Triple star's coming out: it rises from a portal, can be caught for five seconds, and bursts.
class puan3xcikma : public Component {
public:
    puan3xcikma();

    /// True while a touch would catch it.
    bool catchable() const { return collider_.enabled(); }

private:
    void onStart() override { run(live()); }
    Routine live();

    Object& portal_;
    Object& yildizi_;
    Collider2D& collider_;
};

} // namespace thistlecap::star_launch
