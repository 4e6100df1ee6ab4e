/*
 * Lays out the obstacles and lanes of the three courses and gives the parts the tags and triggers
 * that a piece reacts to. Obstacles hang from one carrier per ring, so moving the carrier moves
 * them all. A lane is built along its own x axis and then turned to its player's bearing, so
 * places on it are plain distances from the centre.
 */
#include "party/reach-centre/course.h"

#include "party/common/corner_game.h"
#include "party/reach-centre/art.h"
#include "party/reach-centre/piece.h"
#include "ui/sound.h"

namespace thistlecap::reach_centre {
namespace {

constexpr float outer = 7.45f;
constexpr float middle = 4.85f;
constexpr float inner = 2.25f;

constexpr float sawSpin = -540;
constexpr float stopDepth = 1;
/// A piece at its start just touches its stop.
constexpr float stopOverlap = 0.02f;
// The gate's outer face is at 10.2 - 0.85 + 0.1 = 9.45 and a resting piece reaches in to 9.8, so
// they are 0.35 apart until someone starts early.
constexpr float gateGap = 0.85f;

/// A bar across a lane that goes when the ready-set-go is over.
class StartGate : public Component {
    void onStart() override { run(open()); }

    Routine open() {
        co_await nextFrame(); // The countdown has started by then.
        co_await until(shell::GeriSayimAudio::GerisayimBitti);
        object().hide();
    }
};

void addObstacle(Object& ring, Ring::Kind kind, Vec2 place) {
    const bool saw = kind == Ring::Kind::Saws;
    Object& obstacle = ring.child(saw ? "saw" : "mine").at(place).tagged(saw ? sawTag : borderTag);
    obstacle.add<CircleCollider2D>(saw ? sawRadius : mineRadius).asTrigger();
    Object& look = addObstacleLook(obstacle, kind);
    // Only the picture spins about itself; the round collider needs no turning.
    if (saw)
        party::keepSpinning(look, sawSpin);
}

} // namespace

std::vector<Ring> course(int backdrop) {
    using enum Ring::Kind;
    // The angles are for one quarter and stay below 90, as addRing repeats them for each lane: {5,
    // 50} makes eight saws.
    switch (backdrop) {
    case 0:
        return {{Saws, outer, {5, 50}, 19}, {Saws, middle, {15}, -44}, {Saws, inner, {0}, 28}};
    case 1:
        return {{Mines, outer, {0, 6, 12, 18, 24}, -30},
                {Mines, middle, {30, 39, 48}, 33},
                {Mines, inner, {55}, -34}};
    default:
        return {{Mines, outer, {0, 6, 45, 51}, 17},
                {.kind = Saws, .radius = middle, .angles = {0}, .swing = 36, .swingPeriod = 4},
                {Saws, inner, {80}, -28}};
    }
}

float laneBearing(int player) {
    return std::array{225.f, 45.f, 135.f, 315.f}.at(player - 1);
}

void addRing(Scene& scene, const Ring& ring) {
    addTrack(scene, ring);
    Object& carrier = scene.add("ring");
    // All four quarters are filled, whoever plays. For lane 1, at 225, an angle of 50 puts an
    // obstacle at 275.
    for (int lane = 1; lane <= party::mostPlayers; ++lane)
        for (float angle : ring.angles)
            addObstacle(carrier, ring.kind, direction(laneBearing(lane) + angle) * ring.radius);
    if (ring.swing != 0)
        party::keepSwinging(carrier, 0, ring.swing, ring.swingPeriod);
    else
        party::keepSpinning(carrier, ring.spin);
}

void addLane(Scene& scene, int player, const std::vector<Ring>& rings) {
    Object& lane = scene.add("lane").turned(laneBearing(player));
    addLaneLook(lane, player);

    // The near face is at 10.2 + 0.4 - 0.02 = 10.58, just inside the 10.6 that a piece at its
    // start reaches back to.
    Object& stop = lane.child("stop").at(laneLength + pieceRadius - stopOverlap + stopDepth / 2, 0);
    stop.tagged(stopTag).add<BoxCollider2D>(Vec2(stopDepth)).asTrigger();

    // The border tag makes the gate shatter a piece, just as a mine does.
    Object& gate = lane.child("gate").at(laneLength - gateGap, 0).tagged(borderTag);
    gate.add<BoxCollider2D>(Vec2(0.2f, 1.6f)).asTrigger();
    gate.add<StartGate>();
    addGateLook(gate);

    // A lamp marks the gap halfway between two neighbouring rings, here at 6.15 and 3.55. Three
    // rings give two lamps.
    for (std::size_t i = 1; i < rings.size(); ++i) {
        Object& lamp = lane.child("lamp").at((rings[i - 1].radius + rings[i].radius) / 2, 0);
        lamp.add<CircleCollider2D>(0.1f).asTrigger();
        lamp.add<duvaradeyerse>(addLampLook(lamp, player));
    }
}

void duvaradeyerse::onTriggerEnter(const Contact& contact) {
    if (!contact.other.get<p1hareketkodu>())
        return;
    efekt_.show();
    ui::playEffect("common/pop-high", 0.45f);
    after(0.1f, [this] { efekt_.hide(); });
}

} // namespace thistlecap::reach_centre
