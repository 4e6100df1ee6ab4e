#pragma once

#include "engine/physics/bullet/pair.h"

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>

namespace thistlecap::bullet {

/// Finds the contact points of solid pairs.
class ContactFinder {
public:
    ContactFinder();

    /// Replaces the pair's points; those that last keep their force.
    void examine(Pair& pair);

    btDispatcher& dispatcher() { return dispatcher_; }

private:
    void askBullet(Pair& pair);

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btManifoldArray manifolds_;
    std::vector<Point> previous_;
};

} // namespace thistlecap::bullet
