/*
 * Answers 2D queries by testing one part after another against its Box2D shape, and hands
 * stepping, smoothing and the search for strays on to the World. Each query gets its candidates
 * from partsAmong, which filters by layer and refreshes what it keeps. Results therefore follow
 * the roster's order, the oldest collider first, unless a query sorts them.
 */
#include "engine/physics/physics_2d.h"

#include "engine/core/shared.h"
#include "engine/physics/box2d/convert.h"
#include "engine/physics/box2d/world.h"

namespace thistlecap {
namespace {

using namespace box2d;

/// The parts on some layers, where their transforms have them now.
std::vector<const Part*> partsAmong(World& world, Layers among) {
    std::vector<const Part*> parts;
    for (const auto& part : world.roster.parts()) {
        if (among.has(part->collider.object().layer)) {
            // Parts are otherwise refreshed at the start of a step, so without this a query would
            // miss a transform changed since.
            part->refresh();
            parts.push_back(part.get());
        }
    }
    return parts;
}

std::optional<Hit2D> meet(const Part& part, Vec2 origin, Vec2 direction, float range) {
    // Returned as it stands when the ray starts inside the shape, where Box2D's own cast does not
    // report a hit on a polygon.
    Hit2D hit{&part.collider.object(), &part.collider, origin, -direction, 0};
    if (part.shape.get().TestPoint(part.placed, toBox2d(origin)))
        return hit;

    // Only the stretch near the part is cast, since a long ray costs precision.
    const float along = dot(fromBox2d(part.placed.p) - origin, direction);
    // With half at (0.3, 0.4) and the part 10 ahead, reach is 1 and the cast runs from 9 to 11.
    // The direction has to be of unit length for this, which raycastAll sees to.
    const float reach = 2 * length(part.shape.half());
    const float start = std::max(along - reach, 0.f);
    // An unlimited range is infinite, so this also keeps the end of the cast finite.
    const float end = std::min(along + reach, range);
    const b2RayCastInput input{toBox2d(origin + direction * start), toBox2d(origin + direction * end), 1};
    b2RayCastOutput output;
    // A part behind the origin or beyond the range leaves an empty stretch: at 3 behind with a
    // reach of 1, start is 0 and end is -2.
    if (!(start < end) || !part.shape.get().RayCast(&output, input, part.placed, 0))
        return std::nullopt;
    // The fraction counts along the stretch, not the whole ray: 0.25 between 9 and 11 is a
    // distance of 9.5.
    hit.distance = mix(start, end, output.fraction);
    hit.point = origin + direction * hit.distance;
    hit.normal = fromBox2d(output.normal);
    return hit;
}

} // namespace

Physics2D& physics2D() {
    return shared<Physics2D>();
}

// The settings in the base class are ready when World receives this reference, but world_ is not,
// so World's constructor must not call world().
Physics2D::Physics2D() : world_(std::make_unique<World>(*this)) {}

// Defined here because the unique_ptr needs the complete World to delete it, and the header only
// declares that class.
Physics2D::~Physics2D() = default;

std::optional<Hit2D> Physics2D::raycast(Vec2 origin, Vec2 direction, float range, Layers among) {
    const std::vector<Hit2D> hits = raycastAll(origin, direction, range, among);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Hit2D> Physics2D::raycastAll(Vec2 origin, Vec2 direction, float range, Layers among) {
    std::vector<Hit2D> hits;
    for (const Part* part : partsAmong(*world_, among))
        if (const auto hit = meet(*part, origin, unit(direction), range))
            hits.push_back(*hit);
    // Stable, so that hits at equal distance, such as several colliders around the origin, stay in
    // order of age.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const Hit2D& a, const Hit2D& b) { return a.distance < b.distance; });
    return hits;
}

Collider2D* Physics2D::colliderAt(Vec2 point, Layers among) {
    Collider2D* front = nullptr;
    // A later part wins only with a strictly smaller z, which leaves a tie to the oldest.
    for (const Part* part : partsAmong(*world_, among))
        if (part->shape.get().TestPoint(part->placed, toBox2d(point)) &&
            (!front || part->collider.object().position().z < front->object().position().z))
            front = &part->collider;
    return front;
}

std::vector<Collider2D*> Physics2D::overlapCircle(Vec2 centre, float radius, Layers among) {
    const Shape circle({true, Vec2(radius)}, Vec3(1));
    const b2Transform pose(toBox2d(centre), b2Rot(0));
    std::vector<Collider2D*> found;
    for (const Part* part : partsAmong(*world_, among))
        if (b2TestOverlap(&circle.get(), 0, &part->shape.get(), 0, pose, part->placed))
            found.push_back(&part->collider);
    return found;
}

std::vector<Object*> Physics2D::strays() const {
    return world_->roster.strays();
}

void Physics2D::step(float seconds) {
    world_->step(seconds);
}

void Physics2D::smooth(float fraction) {
    world_->roster.smooth(fraction);
}

} // namespace thistlecap
