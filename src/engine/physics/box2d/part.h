#pragma once

#include "engine/physics/box2d/shape.h"
#include "engine/physics/pose.h"

#include <box2d/b2_fixture.h>

namespace thistlecap::box2d {

class Actor;

/// A 2D collider that is switched on, as the simulation sees it.
struct Part {
    explicit Part(Collider2D& collider);
    ~Part();

    /// Catches up with the collider's fields and transform. Queries call this too, between steps.
    void refresh();
    /// Works out `offset` from the transforms, and has the fixture made again if need be.
    void measureOffset();
    /// Where the simulation has it.
    b2Transform pose() const;

    Collider2D& collider;
    Shape shape;
    bool trigger = false;
    /// Where the transform has it.
    b2Transform placed;

    /// Its body's actor, or else `ownActor`.
    Actor* actor = nullptr;
    std::unique_ptr<Actor> ownActor;
    /// Its pose relative to the object of the actor.
    b2Transform offset;
    /// Null for a trigger, which Box2D never sees.
    b2Fixture* fixture = nullptr;

    /// The transform has changed since the last step.
    bool displaced = true;
    /// The shape, the trigger flag or the actor has changed.
    bool remade = true;

private:
    PoseWatch watch_;
    Collider2D::Outline outline_;
    Vec2 centre_{0};
};

} // namespace thistlecap::box2d
