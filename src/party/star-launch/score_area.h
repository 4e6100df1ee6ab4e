#pragma once

#include "engine/render/sprite.h"
#include "party/star-launch/levels.h"
#include "ui/theme.h"

namespace thistlecap::star_launch {

/// A player's five slots: each lights up with its point, and then a star flies into it.
class ScoreArea : public Component {
public:
    explicit ScoreArea(Tint tint);

    /// Lights as many slots as there are points.
    void show(int score);
    /// Flies a star from a point of the stage into the next slot. With none left, there is no star.
    void sendStar(Vec2 stagePoint, float flightTime);
    /// The winner's display: the area throbs, and its stars pulse one after the other.
    void celebrate();

private:
    Routine kazanmaefekt();
    Routine kazanmaefektyildiz();

    Tint tint_;
    std::vector<Ref<Sprite>> yildizlar_;
    int scoreSay_ = 0; // The stars sent so far.
};

} // namespace thistlecap::star_launch
