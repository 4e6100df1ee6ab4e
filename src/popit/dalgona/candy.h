#pragma once

#include "engine/render/drawable.h"
#include "popit/dalgona/shapes.h"

namespace thistlecap::dalgona {

/// The look of a candy in its tin, with the stamped shape and the groove that has been cut so far.
class Candy : public Drawable {
public:
    /// Of the tin, in local units.
    static constexpr float radius = 220;

    /// `facing` turns the shape to its player.
    Candy(Shape shape, float shapeScale, float facing);

    const Shape shape;
    bool critical = false; ///< The outline throbs red.

    /// Where a dot lies on the stage.
    Vec2 dotPlace(int dot) const;
    /// Cuts on to a dot, with a spray of crumbs.
    void cutTo(int dot);
    /// Lifts the finished shape out.
    void liftShape();
    /// The three stages of a break: cracks run through it, it turns dull, and it falls apart.
    void crack();
    void dull();
    void shatter();

    void draw(Painter& painter) const override;

private:
    void paintShape(Painter& painter) const;
    void paintLiftedShape(Painter& painter) const;
    void paintCracks(Painter& painter) const;
    void throwCrumbs(Vec2 stagePoint, int count, float reach);

    float shapeSize_;
    float facing_;
    std::vector<Vec2> dots_;
    std::vector<Vec2> groove_;
    int cut_ = 0;
    float lift_ = 0;
    float crackReach_ = 0;
    float crackWidth_ = 4;
};

} // namespace thistlecap::dalgona
