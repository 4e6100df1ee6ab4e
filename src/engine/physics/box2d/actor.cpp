/*
 * Keeps one Box2D body in step with an object and its Body2D, if it has one. Before a step,
 * readTransform settles the type and the place, and readBody then hands over mass and velocity,
 * which depend on that type. After the step, write ends a glide and brings the results back.
 * Changes to the parts only set reshaped_, and the next readBody weighs them anew.
 */
#include "engine/physics/box2d/actor.h"

#include "engine/physics/box2d/convert.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_world.h>

namespace thistlecap::box2d {
namespace {

b2Body& makeRigid(b2World& world) {
    b2BodyDef definition;
    // Round pieces then meet at the moment that they touch, and leave along the line that was aimed.
    definition.bullet = true;
    return *world.CreateBody(&definition);
}

/// Box2D wakes nothing when what a body rests on is moved or changed.
void wakeAround(b2Body& rigid) {
    rigid.SetAwake(true);
    for (b2ContactEdge* edge = rigid.GetContactList(); edge; edge = edge->next)
        edge->other->SetAwake(true);
}

} // namespace

Actor::Actor(b2World& world, Object& object, Body2D* body)
    : link_(object), body_(body), rigid_(makeRigid(world)) {}

Actor::~Actor() {
    rigid_.GetWorld()->DestroyBody(&rigid_);
}

void Actor::attach(Part& part) {
    parts_.push_back(&part);
    part.actor = this;
}

void Actor::detach(Part& part) {
    dropFixture(part);
    std::erase(parts_, &part);
    part.actor = nullptr;
}

void Actor::dropFixture(Part& part) {
    // Set even if there is no fixture, because weigh measures triggers too.
    reshaped_ = true;
    if (!part.fixture)
        return;
    // Must come first: destroying the fixture also destroys the contacts that lead to the
    // neighbours.
    wakeAround(rigid_);
    rigid_.DestroyFixture(std::exchange(part.fixture, nullptr));
}

void Actor::refit(Part& part) {
    dropFixture(part);
    // A trigger has no fixture, so it strikes nothing and adds no mass.
    if (part.trigger)
        return;
    const Shape shape = part.shape.movedTo(part.offset);
    b2FixtureDef definition;
    definition.shape = &shape.get();
    // Leads from the fixture back to its Part, which must therefore keep its address.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&part);
    // Box2D copies the shape, so the local one may go. The density stays 0, as weigh works out the
    // mass.
    part.fixture = rigid_.CreateFixture(&definition);
    rigid_.SetAwake(true);
}

void Actor::readTransform(float seconds) {
    const TransformLink::Move move = link_.read();
    // Taken out, so that a moveTo acts only once.
    const std::optional<Vec2> destination = body_ ? std::exchange(body_->destination_, {}) : std::nullopt;
    const bool moved = move != TransformLink::Move::None;
    sent_ = destination.has_value();

    // A body that is not a number is left alone, so that it does not infect the others.
    const float motion = body_ ? body_->speed() + body_->angularVelocity : 0;
    // The sum is not finite if any of its terms is not.
    if (!std::isfinite(motion + length(link_.pose().position))) {
        become(b2_staticBody);
        return;
    }
    if (body_ && !body_->kinematic())
        become(b2_dynamicBody);
    else
        become(body_ || link_.everMoved() ? b2_kinematicBody : b2_staticBody);

    // A glide gives the body a velocity, so that it strikes what it meets on the way. Jumps and
    // dynamic bodies are placed at once, and a destination goes before a glide of the transform.
    if (move == TransformLink::Move::Glide && !dynamic() && !sent_)
        glideTo(toBox2d(link_.pose()), seconds);
    else if (moved)
        place(toBox2d(link_.pose()));

    if (sent_ && dynamic())
        place({toBox2d(*destination), rigid_.GetTransform().q});
    else if (sent_)
        glideTo({toBox2d(*destination), rigid_.GetTransform().q}, seconds);
}

void Actor::become(b2BodyType type) {
    // Returning early lets velocity and contacts last from step to step.
    if (rigid_.GetType() == type)
        return;
    wakeAround(rigid_);
    rigid_.SetType(type);
    rigid_.SetLinearVelocity(b2Vec2_zero);
    rigid_.SetAngularVelocity(0);
    // Changing the type drops its contacts; placing it has them found again before the step.
    place(b2Transform(rigid_.GetTransform()));
}

void Actor::place(const b2Transform& pose) {
    rigid_.SetTransform(pose.p, pose.q.GetAngle());
    wakeAround(rigid_);
}

void Actor::glideTo(const b2Transform& goal, float seconds) {
    // Covers the way in exactly this time: 0.5 in 0.02 seconds needs a speed of 25.
    rigid_.SetLinearVelocity(1 / seconds * (goal.p - rigid_.GetPosition()));
    // The angle lies between minus and plus half a turn, so from 170 to -170 degrees it turns by
    // 20 and not by -340.
    rigid_.SetAngularVelocity(b2MulT(rigid_.GetTransform().q, goal.q).GetAngle() / seconds);
    goal_ = goal;
}

void Actor::arrive() {
    // Puts it exactly on the goal, whatever the step made of the velocity, which must then go or
    // the body would drift on.
    rigid_.SetTransform(goal_->p, goal_->q.GetAngle());
    rigid_.SetLinearVelocity(b2Vec2_zero);
    rigid_.SetAngularVelocity(0);
    goal_.reset();
}

void Actor::weigh() {
    constexpr float leastInertia = 1e-3f;
    innerRadius_ = parts_.empty() ? substeps::usualRadius : unlimited;
    sweptRadius_ = 0;
    b2MassData sum{0, {0, 0}, 0};
    for (const Part* part : parts_) {
        const Vec2 half = part->shape.half();
        // Half the thinner side of the thinnest part, but not less than substeps::thinnest.
        innerRadius_ = std::min(innerRadius_, std::max(std::min(half.x, half.y), substeps::thinnest));
        // How far out a turn moves the outline. A box with halves 3 and 4 at distance 2 counts as
        // 2 + 5 = 7. A round part adds only its distance, as turning about its own centre does not
        // move its outline.
        sweptRadius_ =
            std::max(sweptRadius_, part->offset.p.Length() + (part->shape.round() ? 0 : length(half)));
        if (part->fixture) {
            b2MassData data;
            // With density 1 the mass is the area. Box2D gives the inertia about the body's
            // origin, so the parts' values can simply be added.
            part->fixture->GetShape()->ComputeMass(&data, 1);
            sum = {sum.mass + data.mass, sum.center + data.mass * data.center, sum.I + data.I};
        }
    }
    if (sum.mass > 0) {
        // Areas 1 at x = 0 and 3 at x = 4 have their centre at 12 / 4 = 3.
        const b2Vec2 centre = 1 / sum.mass * sum.center;
        // Scaled to mass 1, so that readBody can multiply by any mass. Box2D subtracts the
        // centre's share from the inertia and needs something positive to be left, hence the lower
        // bound.
        unitMass_ = {1, centre, std::max(sum.I / sum.mass, centre.LengthSquared() + leastInertia)};
    }
}

void Actor::readBody(float seconds) {
    if (std::exchange(reshaped_, false))
        weigh();
    if (!dynamic()) {
        // Otherwise pushes and speeds set meanwhile would break loose once it is dynamic again.
        if (body_ && body_->kinematic())
            body_->stop();
        // The velocity of a glide, set by readTransform, must not be overwritten.
        return;
    }
    // Only a change may wake it; waking it in each step would never let it sleep.
    if (const float pull = body_->gravity ? 1 : 0; pull != rigid_.GetGravityScale()) {
        rigid_.SetGravityScale(pull);
        rigid_.SetAwake(true);
    }
    const float mass = std::max(body_->mass, leastMass);
    const b2MassData massData{mass, unitMass_.center, unitMass_.I * mass};
    // Must come before SetMassData, since a change of this flag makes Box2D compute the mass again
    // from the fixtures.
    rigid_.SetFixedRotation(body_->frozenRotation);
    rigid_.SetMassData(&massData);

    // Any velocity that is set keeps a body awake, so the last trace of one is dropped, unless a gentle
    // force is building it up.
    const Vec2 force = std::exchange(body_->force_, Vec2(0));
    const bool settles = force == Vec2(0) && body_->speed() < b2_linearSleepTolerance;
    // A force of 2 on a mass of 4 adds 0.01 in 0.02 seconds.
    const Vec2 velocity = settles ? Vec2(0) : body_->velocity + force * (seconds / mass);
    const float spin = radians(body_->angularVelocity);
    const bool spins = !body_->frozenRotation && std::abs(spin) >= b2_angularSleepTolerance;
    rigid_.SetLinearVelocity(toBox2d(velocity * keptUnderDrag(body_->drag, seconds)));
    rigid_.SetAngularVelocity(spins ? spin * keptUnderDrag(body_->angularDrag, seconds) : 0);
}

void Actor::write() {
    if (gliding())
        arrive();
    // Other bodies follow their transform, so there is nothing to write back.
    if (dynamic() || sent_) {
        constexpr float leastTurn = 1e-6f;
        const Pose& pose = link_.pose();
        // Only the difference about z is applied, which keeps any tilt of the object about x and
        // y.
        const float turn = b2MulT(toBox2d(pose).q, rigid_.GetTransform().q).GetAngle();
        // Tiny differences are rounding, and would otherwise rewrite the rotation in each step.
        const bool turns = dynamic() && !body_->frozenRotation && std::abs(turn) > leastTurn;
        link_.write(Vec3(fromBox2d(rigid_.GetPosition()), pose.position.z),
                    turns ? std::optional(glm::normalize(euler(0, 0, degrees(turn)) * pose.rotation))
                          : std::nullopt);
    }
    if (dynamic()) {
        // Collisions and gravity have changed these, and the next readBody starts from them.
        body_->velocity = fromBox2d(rigid_.GetLinearVelocity());
        body_->angularVelocity = degrees(rigid_.GetAngularVelocity());
    }
}

// An upper bound for the outline: at speed 3, turning at 2 radians a second with a swept radius of
// 0.5, it is 4.
float Actor::edgeSpeed() const {
    return rigid_.GetLinearVelocity().Length() + std::abs(rigid_.GetAngularVelocity()) * sweptRadius_;
}

} // namespace thistlecap::box2d
