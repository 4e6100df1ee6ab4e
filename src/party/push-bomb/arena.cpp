/*
 * Builds the round arena from straight wall pieces and rings it with lamps that light up under a
 * ball. Launcher bearings decide which lamps are left out.
 */
#include "party/push-bomb/arena.h"

#include "engine/physics/collider_2d.h"
#include "party/push-bomb/art.h"
#include "party/push-bomb/ball.h"

namespace thistlecap::push_bomb {
namespace {

constexpr int wallPieces = 48;
constexpr Vec2 wallPiece{2, 0.9f};
constexpr int lampCount = 24;
constexpr float lampRadius = 0.4f;
/// No lamp lies closer to a launcher than this.
constexpr float lampClearance = 1;

} // namespace

// Degrees. Two players get 225 and 45, face to face; three stand 120 apart. A player number
// outside the table throws.
float bearingOf(int player, int launchers) {
    constexpr std::array<float, 4> corners{225, 45, 135, 315};
    constexpr std::array<float, 3> thirds{255, 15, 135};
    return launchers == 3 ? thirds.at(player - 1) : corners.at(player - 1);
}

void addArena(Scene& scene, int launchers) {
    addArenaLook(scene);
    // A piece every 7.5 degrees, pushed out by half its depth so that its inner face lies at
    // arenaRadius. At the outer radius of 6.6 the spacing is about 0.86, less than the width of
    // 0.9, so no gap opens.
    for (int piece = 0; piece < wallPieces; ++piece) {
        const float angle = 360.f / wallPieces * static_cast<float>(piece);
        Object& wall = scene.add("wall").at(direction(angle) * (arenaRadius + wallPiece.x / 2)).turned(angle);
        wall.tagged(borderTag).add<BoxCollider2D>(wallPiece).madeOf({.friction = 0});
    }
    for (int lamp = 0; lamp < lampCount; ++lamp) {
        const Vec2 place = direction(360.f / lampCount * static_cast<float>(lamp)) * (arenaRadius + 0.14f);
        bool clear = true;
        // The lamp on a launcher's bearing is 0.14 away and is dropped; its neighbours, 15 degrees
        // on, are about 1.23 away and stay.
        for (int player = 1; player <= launchers; ++player)
            clear &= distance(place, direction(bearingOf(player, launchers)) * arenaRadius) > lampClearance;
        if (!clear)
            continue;
        Object& pad = scene.add("pad").at(place);
        pad.add<CircleCollider2D>(lampRadius).asTrigger();
        pad.add<karakterdeydi>(addLampLook(pad));
    }
}

void karakterdeydi::onTriggerEnter(const Contact& contact) {
    if (!contact.other.get<asilkarakterYay>())
        return;
    gorunus_.scaled(2);
    after(0.1f, [this] { gorunus_.scaled(1); });
}

} // namespace thistlecap::push_bomb
