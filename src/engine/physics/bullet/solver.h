#pragma once

#include "engine/physics/bullet/pair.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace thistlecap::bullet {

/// Turns contact points into impulses with Bullet's solver, which knows nothing of frozen axes and would take
/// the gap before an impact out of its bounce: each point is prepared for it here.
class Solver {
public:
    Solver();

    /// Begins a sub-step.
    void begin(float seconds, float bounceThreshold);
    /// Adds a body that moves in this sub-step.
    void add(Actor& actor);
    /// Adds a pair's points. Of two demands that cannot both be met, the one added later wins.
    void add(Pair& pair);
    /// Changes the velocities, and moves overlapping bodies apart.
    void solve(btDispatcher& dispatcher);

private:
    /// Where the solver's answer for a point goes.
    struct Source {
        Point* point;
        std::size_t manifold;
        int index;
    };

    btSequentialImpulseConstraintSolver solver_;
    btContactSolverInfo info_;
    float bounceThreshold_ = 0;
    std::vector<btCollisionObject*> bodies_;
    std::vector<btPersistentManifold> manifolds_;
    std::vector<btPersistentManifold*> manifoldPointers_;
    std::vector<Source> sources_;
};

/// The share of a contact's normal that lies along axes on which the pair can move; 0 when too little does
/// for the contact to count, as between a floor and a disc that is frozen in its plane.
float leverage(const Pair& pair, const Point& point);

/// How fast the first shape of the pair closes on the second at a point.
float approachSpeed(const Pair& pair, const Point& point);

} // namespace thistlecap::bullet
