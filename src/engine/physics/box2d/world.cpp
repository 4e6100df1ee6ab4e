/*
 * Runs one game step: transforms and body fields go in, the time is cut into slices for Box2D, and
 * poses and touches come out. Solid touches are noted in the `PreSolve` callback and in a last
 * walk over the contacts, trigger touches by overlap tests ahead of each slice. The user data of a
 * fixture holds the address of its part, which leads from a Box2D contact back to collider and
 * actor.
 */
#include "engine/physics/box2d/world.h"

#include "engine/physics/box2d/convert.h"

#include <box2d/b2_contact.h>

namespace thistlecap::box2d {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

const Part& partOf(b2Fixture* fixture) {
    return *reinterpret_cast<const Part*>(fixture->GetUserData().pointer);
}

Touch::Side sideOf(const Part& part) {
    return {part.collider, part.actor->body(), Vec3(fromBox2d(part.pose().p), 0)};
}

} // namespace

// The settings are held by reference: they must outlive the world, and a change to them counts
// from the next use.
World::World(const PhysicsSettings<Vec2>& settings)
    : roster([this](Object& object, Body2D* body) { return std::make_unique<Actor>(world_, object, body); }),
      settings_(settings) {
    world_.SetContactListener(this);
}

void World::step(float seconds) {
    if (const b2Vec2 gravity = toBox2d(settings_.gravity); gravity != world_.GetGravity()) {
        world_.SetGravity(gravity);
        // Box2D does not wake bodies when gravity changes, so sleepers would stay where they hang.
        for (b2Body* rigid = world_.GetBodyList(); rigid; rigid = rigid->GetNext())
            rigid->SetAwake(true);
    }
    roster.readTransforms(seconds);
    moved_.clear();
    for (Actor* actor : roster.actors())
        actor->readBody(seconds);

    const float smallest = substeps::smallestRadius(roster.actors());
    for (float left = seconds; left > 0;) {
        // The pace is asked for again before each slice, because the last one may have changed the
        // speeds.
        const float slice = substeps::next(pace(smallest), left, seconds);
        noteTriggers();
        world_.Step(slice, velocityIterations, positionIterations);
        left -= slice;
    }
    // Sleeping bodies go on touching, though Box2D no longer asks about them.
    for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext())
        if (contact->IsTouching() && contact->IsEnabled())
            noteSolid(*contact);

    // A body that has just fallen asleep no longer counts as moving, but its fields may still hold
    // a speed. It stays on the list until they read 0.
    for (Actor* actor : roster.actors())
        if (actor->moving() ||
            (actor->dynamic() && actor->body()->speed() + std::abs(actor->body()->angularVelocity) > 0))
            moved_.push_back(actor);
    roster.write(moved_);
    log_.report();
}

float World::pace(float smallestRadius) const {
    // Box2D slows down whatever would go farther than a fixed distance in one of its steps.
    float fastest = 0;
    for (const Actor* actor : roster.actors())
        fastest = std::max(fastest, actor->rigid().GetLinearVelocity().Length());
    // The second term keeps each body to half of Box2D's limit per slice: at speed 100 and a limit
    // of 2 it asks for 100 slices a second, each 1 long.
    return std::max(substeps::pace(roster.actors(), smallestRadius), 2 * fastest / b2_maxTranslation);
}

void World::PreSolve(b2Contact* contact, const b2Manifold*) {
    const Part& a = partOf(contact->GetFixtureA());
    const Part& b = partOf(contact->GetFixtureB());
    // Box2D enables a contact again whenever it updates it, so the choice has to be made here
    // every time.
    contact->SetEnabled(mayMeet(a, b, settings_));
    contact->SetFriction(combinedFriction(a.collider.surface, b.collider.surface));
    contact->SetRestitution(combinedBounce(a.collider.surface, b.collider.surface));
    contact->SetRestitutionThreshold(settings_.bounceThreshold);
    if (contact->IsEnabled())
        noteSolid(*contact);
}

void World::noteSolid(b2Contact& contact) {
    const Part& a = partOf(contact.GetFixtureA());
    const Part& b = partOf(contact.GetFixtureB());
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    // Only touching contacts get here, so there is at least one point; of two, the first stands
    // for both.
    const b2Vec2 point = manifold.points[0];
    const b2Vec2 velocity = b.actor->rigid().GetLinearVelocityFromWorldPoint(point) -
                            a.actor->rigid().GetLinearVelocityFromWorldPoint(point);
    // Box2D's normal runs from a to b and is turned round here, while the velocity is that of b as
    // seen from a.
    log_.note({sideOf(a), sideOf(b), false, Vec3(fromBox2d(point), 0), Vec3(fromBox2d(-manifold.normal), 0),
               Vec3(fromBox2d(velocity), 0)});
}

void World::noteTriggers() {
    const auto& parts = roster.parts();
    extents_.clear();
    for (const auto& part : parts)
        extents_.push_back(part->shape.extent(part->pose()));

    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Part& a = *parts[i];
        for (std::size_t j = 0; a.trigger && j < parts.size(); ++j) {
            const Part& b = *parts[j];
            // Two triggers come up as (i, j) and as (j, i), and only j > i is tested. This also
            // keeps a trigger from meeting itself.
            const bool alreadyTested = b.trigger && j <= i;
            if (!alreadyTested && b2TestOverlap(extents_[i], extents_[j]) && mayMeet(a, b, settings_) &&
                b2TestOverlap(&a.shape.get(), 0, &b.shape.get(), 0, a.pose(), b.pose()))
                log_.note({sideOf(a), sideOf(b), true});
        }
    }
}

} // namespace thistlecap::box2d
