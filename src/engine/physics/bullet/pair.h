#pragma once

#include "engine/physics/bullet/part.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <vector>

namespace thistlecap::bullet {

/// Shapes nearer than this have contact points.
constexpr float contactReach = 0.02f;

/// A place where two shapes touch, or nearly do.
struct Point {
    /// On the surface of the second shape.
    btVector3 position;
    /// From the second shape towards the first.
    btVector3 normal;
    /// Negative when they overlap.
    float distance = 0;
    /// What held them apart last time, from which the solver starts.
    float force = 0;
};

/// Hands an algorithm back to the dispatcher that made it.
struct AlgorithmDeleter {
    btDispatcher* dispatcher = nullptr;
    void operator()(btCollisionAlgorithm* algorithm) const;
};

/// Two parts that are near each other; `a` is the older.
struct Pair {
    Part* a = nullptr;
    Part* b = nullptr;
    std::vector<Point> points{};
    std::unique_ptr<btCollisionAlgorithm, AlgorithmDeleter> algorithm{};

    /// They belong to different things, whose layers meet.
    bool allowed = false;
    /// It has never been examined.
    bool fresh = true;
    bool touching = false;
    /// They lean on each other in a direction in which one of them can move.
    bool bearing = false;
    /// Its touch has been logged in this step.
    bool noted = false;

    /// It must have a point.
    const Point& deepest() const {
        const auto deeper = [](const Point& x, const Point& y) { return x.distance < y.distance; };
        return *std::min_element(points.begin(), points.end(), deeper);
    }
    bool trigger() const { return a->trigger || b->trigger; }
};

} // namespace thistlecap::bullet
