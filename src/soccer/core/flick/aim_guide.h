#pragma once

#include "engine/render/drawable.h"
#include "soccer/core/flick/flick_rules.h"

namespace thistlecap::soccer {

/// How the aim of a flick is drawn, in world units.
struct AimLook {
    float pieceRadius = 1.1f; ///< The guides keep clear of the piece.
    Color color = white;      ///< Of the ring, the band and the dots.
    int order = 50;           ///< Where it lies among the world's flat things.
};

/// Shows a pull round its object: a ring and an arrow that grow with the power, the band to the finger,
/// and a dotted line along the way the piece will go. The arrow is green, or red once overstretched.
class AimGuide : public Drawable {
public:
    Pull pull;
    AimLook look;
    float teamAim = 0; ///< Lengthens the dotted line.

    void onLateFrame() override { order = look.order; }
    void draw(Painter& painter) const override;

private:
    // These paint along +x, which is the way of the shot.
    void paintBand(Painter& painter) const;
    void paintArrow(Painter& painter, float tip) const;
    void paintDots(Painter& painter, float from) const;
};

} // namespace thistlecap::soccer
