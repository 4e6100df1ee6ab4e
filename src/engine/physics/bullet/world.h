#pragma once

#include "engine/physics/bullet/actor.h"
#include "engine/physics/bullet/contact_finder.h"
#include "engine/physics/bullet/pair_list.h"
#include "engine/physics/bullet/solver.h"
#include "engine/physics/roster.h"
#include "engine/physics/touch_log.h"

#include <BulletCollision/CollisionDispatch/btUnionFind.h>

namespace thistlecap::bullet {

/// Runs the 3D steps, with Bullet's shapes, tree, contact algorithms and solver. Its own world is not used,
/// because it knows neither triggers nor single colliders within a body, and cuts no step to fit the speeds.
class World {
public:
    explicit World(const PhysicsSettings<Vec3>& settings);

    void step(float seconds);

    Roster<Actor, Part, Body, Collider> roster;

private:
    void findTouches(float seconds, bool first);
    void examine(Pair& pair, float seconds, bool stale);
    void note(Pair& pair);
    void rouse(Actor& actor);
    void spreadWaking();
    void solve(float seconds);
    void sendToSleep(float seconds);

    const PhysicsSettings<Vec3>& settings_;
    ContactFinder finder_; // Outlives the pairs, which hold its algorithms.
    PairList pairs_;
    Solver solver_;
    TouchLog log_;
    btUnionFind groups_;
    std::vector<Actor*> moving_;
};

} // namespace thistlecap::bullet
