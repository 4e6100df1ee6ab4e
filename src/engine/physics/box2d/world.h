#pragma once

#include "engine/physics/box2d/actor.h"
#include "engine/physics/roster.h"
#include "engine/physics/touch_log.h"

#include <box2d/b2_world.h>

namespace thistlecap::box2d {

/// Runs the 2D steps. Solids are left to Box2D; triggers are tested here, since its sensors miss whatever is
/// moved only by its transform.
class World : b2ContactListener {
    b2World world_{b2Vec2_zero}; // Outlives the roster's actors.

public:
    explicit World(const PhysicsSettings<Vec2>& settings);

    void step(float seconds);

    Roster<Actor, Part, Body2D, Collider2D> roster;

private:
    void PreSolve(b2Contact* contact, const b2Manifold*) override;
    void noteSolid(b2Contact& contact);
    void noteTriggers();
    float pace(float smallestRadius) const;

    const PhysicsSettings<Vec2>& settings_;
    TouchLog log_;
    std::vector<Actor*> moved_;
    std::vector<b2AABB> extents_;
};

} // namespace thistlecap::box2d
