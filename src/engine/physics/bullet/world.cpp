/*
 * Advances the 3D bodies by a step that is cut into slices to suit their speeds. Each slice finds
 * touches, solves velocities and then moves the actors, in that order, so that a touch is noted
 * with the speeds from before the impact. The list moving_ holds the actors that take part: step
 * fills it, and waking adds to it in the middle of a slice. A pair's bearing flag ties together
 * actors that lean on each other, both for waking and for falling asleep.
 */
#include "engine/physics/bullet/world.h"

#include "engine/physics/bullet/convert.h"

namespace thistlecap::bullet {
namespace {

/// Solids touch from this gap on, and go on touching up to the wider one.
constexpr float touchGap = 0.002f;
constexpr float partingGap = 0.01f;

Touch::Side sideOf(const Part& part) {
    return {part.collider, part.actor->body(), fromBullet(part.extent.centre())};
}

/// Solid pairs are solved in this order, so that a wall has the last word when a body is squeezed against it.
enum class Rank { TwoBodies, Pusher, Wall };

// A crate squeezed between a moving platform and a wall is solved against the platform first and
// the wall last. A collider without a body also ranks as a pusher once it has moved.
Rank rankOf(const Actor& a, const Actor& b) {
    if (a.dynamic() && b.dynamic())
        return Rank::TwoBodies;
    const Actor& fixed = a.dynamic() ? b : a;
    return fixed.body() || fixed.link().everMoved() ? Rank::Pusher : Rank::Wall;
}

} // namespace

World::World(const PhysicsSettings<Vec3>& settings)
    : roster([](Object& object, Body* body) { return std::make_unique<Actor>(object, body); }),
      settings_(settings) {
    // Pairs point to their parts, so they have to go when a part is unbound.
    roster.unbinding.add([this](Part& part) { pairs_.remove(part); });
}

void World::step(float seconds) {
    roster.readTransforms(seconds);
    moving_.clear();
    for (Actor* actor : roster.actors()) {
        actor->readBody(seconds, toBullet(settings_.gravity));
        if (actor->moving())
            moving_.push_back(actor);
    }

    const float smallest = substeps::smallestRadius(roster.actors());
    for (float left = seconds; left > 0;) {
        float slice = substeps::next(substeps::pace(moving_, smallest), left, seconds);
        findTouches(slice, left == seconds);
        solve(slice);
        // A blow may have made something much faster than the slice allows for.
        slice = std::min(slice, substeps::next(substeps::pace(moving_, smallest) / 2, left, seconds));
        for (Actor* actor : moving_)
            actor->advance(slice);
        left -= slice;
    }

    if (!moving_.empty()) {
        pairs_.prune();
        sendToSleep(seconds);
        roster.write(moving_);
    }
    // Comes after the transforms are written, and runs even when nothing moves.
    log_.report();
}

void World::findTouches(float seconds, bool first) {
    for (const auto& part : roster.parts())
        if (part->stale)
            pairs_.update(*part);

    const std::size_t movers = moving_.size();
    for (Pair& pair : pairs_) {
        const Part& a = *pair.a;
        const Part& b = *pair.b;
        bool stale = a.stale || b.stale;
        if (first || pair.fresh) {
            const bool allowed = mayMeet(a, b, settings_);
            // A changed answer makes the pair stale, so that it is examined even if neither side
            // moves.
            stale = std::exchange(pair.allowed, allowed) != allowed || stale;
            pair.noted = pair.fresh = false;
        }
        if (stale || a.actor->moving() || b.actor->moving())
            examine(pair, seconds, stale);
        // A sleeping pair is not examined but goes on touching, so it is still noted once in each
        // step.
        if (pair.touching && !pair.noted)
            note(pair);
    }
    // Cleared only after the loop, since one part can be in several pairs.
    for (const auto& part : roster.parts())
        part->stale = false;
    if (moving_.size() > movers)
        spreadWaking();
}

void World::examine(Pair& pair, float seconds, bool stale) {
    Actor& a = *pair.a->actor;
    Actor& b = *pair.b->actor;
    const bool bore = std::exchange(pair.bearing, false);
    if (pair.allowed && !pair.trigger() && (a.dynamic() || b.dynamic())) {
        if (stale)
            finder_.examine(pair);
        // A point at a distance of 0.005 keeps a touch going but cannot start one. Speed widens
        // the limit below: closing at 5 over a slice of 0.01 touches from 0.05 on.
        const float gap = std::exchange(pair.touching, false) ? partingGap : touchGap;
        for (const Point& point : pair.points) {
            if (point.distance < std::max(gap, approachSpeed(pair, point) * seconds)) {
                pair.touching = true;
                pair.bearing = pair.bearing || leverage(pair, point) > 0;
            }
        }
    } else if (stale) {
        pair.points.clear();
        pair.touching = pair.allowed && pair.trigger() && near(pair.a->extent, pair.b->extent, 0) &&
                        overlap(pair.a->simulated(), pair.b->simulated());
    }
    // Losing a support counts as much as gaining one, since a sleeper that rested on it must wake
    // to fall.
    if (bore || pair.bearing) {
        rouse(a);
        rouse(b);
    }
}

void World::note(Pair& pair) {
    Touch touch{sideOf(*pair.a), sideOf(*pair.b), pair.trigger()};
    if (!pair.trigger()) {
        // A solid pair is marked as touching only by one of its points, so there is a deepest one
        // here.
        const Point& point = pair.deepest();
        touch.point = fromBullet(point.position);
        touch.normal = fromBullet(point.normal);
        touch.relativeVelocity =
            fromBullet(pair.b->actor->velocityAt(point.position) - pair.a->actor->velocityAt(point.position));
    }
    log_.note(std::move(touch));
    pair.noted = true;
}

void World::rouse(Actor& actor) {
    if (!actor.asleep())
        return;
    actor.wake();
    moving_.push_back(&actor);
}

void World::spreadWaking() {
    // Repeats until a pass wakes nobody. If A is awake and the pairs are listed as B-C, A-B, the
    // first pass wakes B, the second C, and the third ends it.
    for (std::size_t movers = 0; std::exchange(movers, moving_.size()) < moving_.size();) {
        for (Pair& pair : pairs_) {
            if (pair.bearing && (pair.a->actor->awake() || pair.b->actor->awake())) {
                rouse(*pair.a->actor);
                rouse(*pair.b->actor);
            }
        }
    }
}

void World::solve(float seconds) {
    if (std::none_of(moving_.begin(), moving_.end(), std::mem_fn(&Actor::dynamic)))
        return;
    solver_.begin(seconds, settings_.bounceThreshold);
    for (Actor* actor : moving_)
        solver_.add(*actor);
    for (Rank rank : {Rank::TwoBodies, Rank::Pusher, Rank::Wall}) {
        for (Pair& pair : pairs_) {
            const Actor& a = *pair.a->actor;
            const Actor& b = *pair.b->actor;
            if (!pair.points.empty() && !a.asleep() && !b.asleep() && rankOf(a, b) == rank)
                solver_.add(pair);
        }
    }
    solver_.solve(finder_.dispatcher());
}

// Bodies that lean on each other sleep together or not at all.
void World::sendToSleep(float seconds) {
    groups_.reset(static_cast<int>(moving_.size()));
    for (int i = 0; i < std::ssize(moving_); ++i)
        moving_[i]->index = i;
    // Only movers were given an index above, so other actors must stay out. Two crates on one
    // resting floor are therefore not tied together through it.
    for (const Pair& pair : pairs_)
        if (pair.bearing && pair.a->actor->moving() && pair.b->actor->moving())
            groups_.unite(pair.a->actor->index, pair.b->actor->index);

    std::vector<bool> restless(moving_.size());
    // One restless member keeps its whole group awake, and so does a mover that is not dynamic,
    // such as a platform under a crate. Nobody can be put to sleep until this loop has judged them
    // all.
    for (Actor* actor : moving_)
        if (!actor->dynamic() || !actor->settle(seconds))
            restless[groups_.find(actor->index)] = true;
    for (Actor* actor : moving_)
        if (!restless[groups_.find(actor->index)])
            actor->sleep();
}

} // namespace thistlecap::bullet
