/*
 * Refills a pair's contact points. A pair whose extents lie too far apart gets none; otherwise
 * `roundContact` is asked first, and Bullet's own algorithm handles what that leaves unanswered.
 * The new points then inherit the forces of the old ones. The buffers are shared between calls, so
 * a finder works on one pair at a time.
 */
#include "engine/physics/bullet/contact_finder.h"

#include "engine/physics/bullet/actor.h"
#include "engine/physics/bullet/round_contacts.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

namespace thistlecap::bullet {

namespace {

btDefaultCollisionConstructionInfo smallPools() {
    constexpr int poolSize = 256;
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = poolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = poolSize;
    return info;
}

/// Gives each old point's force to the nearest new point that faces the same way.
void inheritForces(const std::vector<Point>& previous, std::vector<Point>& points) {
    // About 18 degrees at most between the two normals.
    constexpr float sameFacing = 0.95f;
    for (const Point& old : previous) {
        Point* heir = nullptr;
        for (Point& point : points) {
            const bool nearer =
                !heir || point.position.distance2(old.position) < heir->position.distance2(old.position);
            if (nearer && point.normal.dot(old.normal) > sameFacing)
                heir = &point;
        }
        // Old points may share an heir, and their forces add up: 3 and 4 make 7. Without an heir,
        // the force is dropped.
        if (heir)
            heir->force += old.force;
    }
}

} // namespace

void AlgorithmDeleter::operator()(btCollisionAlgorithm* algorithm) const {
    // The algorithm lives in memory that belongs to the dispatcher, so it is destroyed by hand and
    // the memory given back. The dispatcher must outlive it.
    algorithm->~btCollisionAlgorithm();
    dispatcher->freeCollisionAlgorithm(algorithm);
}

ContactFinder::ContactFinder() : configuration_(smallPools()), dispatcher_(&configuration_) {
    // Without flags, the distance at which kept points break does not depend on the shapes' size,
    // and a full manifold pool falls back on the heap.
    dispatcher_.setDispatcherFlags(0);
}

void ContactFinder::examine(Pair& pair) {
    // The swap saves the old points and reuses the other buffer, whose leftovers are then cleared.
    previous_.swap(pair.points);
    pair.points.clear();
    if (!near(pair.a->extent, pair.b->extent, contactReach))
        return;

    // An axis counts as free if either actor is free on it: (1, 0, 0) and (0, 0, 1) give (1, 0,
    // 1).
    Freedom freedom{freedomOf(*pair.a->actor, *pair.b->actor), pair.a->actor->turningFreedom()};
    freedom.about.setMax(pair.b->actor->turningFreedom());
    if (const auto point = roundContact(pair.a->simulated(), pair.b->simulated(), freedom)) {
        if (point->distance < contactReach)
            pair.points.push_back(*point);
    } else {
        askBullet(pair);
        // Where nothing can tip over, one point carries a face as well as four.
        if (freedom.about.isZero() && pair.a->shape.convex() && pair.b->shape.convex() &&
            !pair.points.empty())
            pair.points = {pair.deepest()};
    }
    inheritForces(previous_, pair.points);
}

void ContactFinder::askBullet(Pair& pair) {
    const btCollisionObjectWrapper a(nullptr, pair.a->shape.get(), &pair.a->object, pair.a->pose(), -1, -1);
    const btCollisionObjectWrapper b(nullptr, pair.b->shape.get(), &pair.b->object, pair.b->pose(), -1, -1);
    // Made once and kept with the pair, because its manifolds carry points over from step to step.
    if (!pair.algorithm)
        pair.algorithm = {dispatcher_.findAlgorithm(&a, &b, nullptr, BT_CONTACT_POINT_ALGORITHMS),
                          {&dispatcher_}};

    btManifoldResult result(&a, &b);
    pair.algorithm->processCollision(&a, &b, btDispatcherInfo(), &result);

    // The call below appends, so manifolds of the pair before must go first.
    manifolds_.resize(0);
    pair.algorithm->getAllContactManifolds(manifolds_);
    for (int m = 0; m < manifolds_.size(); ++m) {
        btPersistentManifold& manifold = *manifolds_[m];
        // Bullet may hold the two in reverse order. Either way, the stored point lies on b and its
        // normal points towards a.
        const bool swapped = manifold.getBody0() != &pair.a->object;
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold.getContactPoint(i);
            if (swapped)
                pair.points.push_back({point.m_positionWorldOnA, -point.m_normalWorldOnB, point.m_distance1});
            else
                pair.points.push_back({point.m_positionWorldOnB, point.m_normalWorldOnB, point.m_distance1});
        }
        // Points kept from earlier steps steady a flat face, but trip a rolling ball.
        if (pair.a->shape.is(Geometry::Kind::Sphere) || pair.b->shape.is(Geometry::Kind::Sphere))
            manifold.clearManifold();
    }
}

} // namespace thistlecap::bullet
