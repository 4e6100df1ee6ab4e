/*
 * Each sub-step runs in one order: begin empties the lists, the moving bodies are added, then the
 * pairs, and solve hands everything to Bullet at once. Adding a pair turns its points into a fresh
 * manifold, with normals flattened onto the axes that can move and distances stretched to match.
 * The force at a resting point is written back into the point itself, so that the next sub-step
 * can start from it.
 */
#include "engine/physics/bullet/solver.h"

#include "engine/physics/bullet/actor.h"
#include "engine/physics/bullet/convert.h"

#include <algorithm>

namespace thistlecap::bullet {

namespace {

/// Resting bodies may overlap by this much, so that their contact does not flicker.
constexpr float slop = 0.002f;
/// The share of an overlap that is undone in one sub-step.
constexpr float pushOut = 0.5f;
/// Faster than this a contact is a blow, whose impulse says nothing about the next sub-step.
constexpr float blowSpeed = 0.5f;

} // namespace

float leverage(const Pair& pair, const Point& point) {
    constexpr float least = 0.15f;
    const float share = (point.normal * freedomOf(*pair.a->actor, *pair.b->actor)).length();
    // A share below the cutoff becomes exactly 0, which add skips, so it never divides by less
    // than 0.15.
    return share < least ? 0 : share;
}

float approachSpeed(const Pair& pair, const Point& point) {
    return point.normal.dot(pair.b->actor->velocityAt(point.position) -
                            pair.a->actor->velocityAt(point.position));
}

Solver::Solver() {
    info_.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    info_.m_warmstartingFactor = 1;
    // Which points bounce is decided in add, so Bullet's own speed limit is switched off.
    info_.m_restitutionVelocityThreshold = 0;
    // Tall stacks need many passes; everything else is within the threshold after a few.
    info_.m_numIterations = 40;
    info_.m_leastSquaresResidualThreshold = 1e-7f;
    // Overlaps are always undone by moving the bodies, never by speeding them up.
    info_.m_splitImpulsePenetrationThreshold = BT_LARGE_FLOAT;
    info_.m_erp2 = pushOut;
    info_.m_splitImpulseTurnErp = 1;
}

void Solver::begin(float seconds, float bounceThreshold) {
    info_.m_timeStep = seconds;
    bounceThreshold_ = bounceThreshold;
    bodies_.clear();
    manifolds_.clear();
    sources_.clear();
}

void Solver::add(Actor& actor) {
    actor.rigid().setWorldArrayIndex(static_cast<int>(bodies_.size()));
    bodies_.push_back(&actor.rigid());
}

void Solver::add(Pair& pair) {
    Actor& a = *pair.a->actor;
    Actor& b = *pair.b->actor;
    const Surface& surfaceA = pair.a->collider.surface;
    const Surface& surfaceB = pair.b->collider.surface;
    const float deepest = std::min(a.pushLimit(), b.pushLimit());

    manifolds_.emplace_back(&a.rigid(), &b.rigid(), 0, contactReach, BT_LARGE_FLOAT);
    for (Point& point : pair.points) {
        const float share = leverage(pair, point);
        if (share == 0)
            continue;
        Point flat = point;
        flat.normal = point.normal * freedomOf(a, b) / share;
        // Travel along the flat normal closes less of the gap: at a share of 0.5, a distance of
        // 0.01 takes 0.02.
        flat.distance = point.distance / share;

        const float approach = approachSpeed(pair, flat);
        const bool bounces = approach > bounceThreshold_ && approach * info_.m_timeStep > flat.distance &&
                             combinedBounce(surfaceA, surfaceB) > 0;
        // The solver lets a body use up its gap before resisting. Closing at 6 over a slice of
        // 0.01 covers 0.06, so a bouncing body 0.02 away is treated as touching, and bounces now.
        const float gap = bounces ? 0 : std::max(flat.distance, 0.0f);
        // A distance of -0.01 leaves 0.008 to undo, unless either actor's push limit is lower.
        const float overlap = std::clamp(-flat.distance - slop, 0.0f, deepest);

        btManifoldPoint contact(zero, zero, flat.normal, gap - overlap);
        contact.m_positionWorldOnB = point.position;
        contact.m_positionWorldOnA = point.position + point.normal * point.distance;
        contact.m_combinedFriction = combinedFriction(surfaceA, surfaceB);
        contact.m_combinedRestitution = bounces ? combinedBounce(surfaceA, surfaceB) : 0;
        // Kept as a force because slices differ in length: 100 makes an impulse of 1 over 0.01,
        // but 0.5 over 0.005.
        contact.m_appliedImpulse = point.force * info_.m_timeStep;
        const int index = manifolds_.back().addManifoldPoint(contact);

        point.force = 0;
        if (!bounces && approach < blowSpeed)
            sources_.push_back({&point, manifolds_.size() - 1, index});
    }
}

void Solver::solve(btDispatcher& dispatcher) {
    // Pointers are taken only now, because adding a pair can move the manifolds in memory. For the
    // same reason sources_ holds indices.
    manifoldPointers_.clear();
    for (btPersistentManifold& manifold : manifolds_)
        manifoldPointers_.push_back(&manifold);
    solver_.solveGroup(bodies_.data(), static_cast<int>(bodies_.size()), manifoldPointers_.data(),
                       static_cast<int>(manifoldPointers_.size()), nullptr, 0, info_, nullptr, &dispatcher);
    for (const auto& [point, manifold, index] : sources_)
        point->force = manifolds_[manifold].getContactPoint(index).m_appliedImpulse / info_.m_timeStep;
}

} // namespace thistlecap::bullet
