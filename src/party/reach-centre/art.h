#pragma once

#include "engine/render/line.h"
#include "engine/render/particles.h"
#include "party/reach-centre/course.h"
#include "ui/theme.h"

// How things look. None of this decides anything.
namespace thistlecap::reach_centre {

/// The parts of a piece that come and go. It faces along its x axis.
struct PieceLook {
    Object& figure;
    Object& glow;
    Object& exhaust;
    Particles& shards;
    Trail& trail;
};
PieceLook addPieceLook(Object& piece, int player);

/// The crown on its stand.
class CentreLook : public Drawable {
public:
    CentreLook();

    /// The crown grows, and the winner's colour floods out from it.
    void claim(int player);
    void draw(Painter& painter) const override;

private:
    Object& crown_;
    Tint tint_ = ui::thistle;
    float flood_ = 0; // From 0 to 1.
};

/// The table: 0 is a sawmill, 1 a frozen pond and 2 a lawn.
void addBackdrop(Scene& scene, int backdrop);
/// The groove that a ring runs in.
void addTrack(Scene& scene, const Ring& ring);
/// A lane along its object's x axis, with the pad at its start.
void addLaneLook(Object& lane, int player);
void addGateLook(Object& gate);
/// Returns the part that may spin.
Object& addObstacleLook(Object& obstacle, Ring::Kind kind);
/// Returns the lamp's flash.
Object& addLampLook(Object& lamp, int player);

} // namespace thistlecap::reach_centre
