#pragma once

#include "engine/scene/scene.h"

/// Reach the Centre: hold to drive, let go to slide back, and be the first past the saws.
namespace thistlecap::reach_centre {

/// The stored player count.
inline constexpr const char* playersKey = "s2game";
/// 1 once a piece has reached the centre.
inline constexpr const char* reachedKey = "merkezedeydi";
/// The player whose piece reached the centre, or 0.
inline constexpr const char* winnerKey = "kimkazandigame2";

inline constexpr const char* stopTag = "duvars";
inline constexpr const char* centreTag = "merkeznokta";
inline constexpr const char* sawTag = "saw";
inline constexpr const char* borderTag = "Border";

/// Stage units to a unit of the world, whose origin is the centre.
inline constexpr float worldScale = 60;
inline constexpr float laneLength = 10.2f;
/// Pieces and obstacles are drawn a little larger than they are, so that a near miss is a miss.
inline constexpr float pieceRadius = 0.4f;
inline constexpr float sawRadius = 0.5f;
inline constexpr float mineRadius = 0.3f;
inline constexpr float centreRadius = 0.35f;

inline constexpr int courseCount = 3;

/// Obstacles that go round the centre. Every quarter holds the same, so all four lanes are alike.
struct Ring {
    enum class Kind { Saws, Mines };

    Kind kind;
    float radius;
    std::vector<float> angles; ///< Of those in one quarter, from its lane, at the start.
    float spin = 0;            ///< Degrees a second, anticlockwise.
    float swing = 0;           ///< If set, it swings this far each way instead...
    float swingPeriod = 0;     ///< ...and back in this time.
};

/// The rings that go with backdrop 0 to 2, the outermost first.
std::vector<Ring> course(int backdrop);
/// The direction from the centre to a player's start, in the corner by their button.
float laneBearing(int player);

/// Sets a ring of obstacles going.
void addRing(Scene& scene, const Ring& ring);
/// Adds a lane: the stop behind its start, a gate that shatters early starters, and lamps where it is safe.
void addLane(Scene& scene, int player, const std::vector<Ring>& rings);

/// If it touches the wall: a lamp that flashes when a piece passes.
class duvaradeyerse : public Component {
public:
    explicit duvaradeyerse(Object& efekt) : efekt_(efekt.hide()) {}

private:
    void onTriggerEnter(const Contact& contact) override;

    Object& efekt_;
};

} // namespace thistlecap::reach_centre
