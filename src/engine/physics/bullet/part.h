#pragma once

#include "engine/physics/bullet/shape.h"
#include "engine/physics/collider.h"
#include "engine/physics/pose.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace thistlecap::bullet {

class Actor;

/// A collider that is switched on, as the simulation sees it.
struct Part {
    explicit Part(Collider& collider);
    ~Part();

    /// Catches up with the collider's fields and transform. Queries call this too, between steps.
    void refresh();
    /// Works out `offset` from the transforms.
    void measureOffset();
    /// Moves to where the actor now is.
    void follow();

    /// Where the simulation has it.
    const btTransform& pose() const { return object.getWorldTransform(); }
    Placed simulated() const { return {shape, pose()}; }

    Collider& collider;
    Shape shape;
    bool trigger = false;

    /// Where the transform has it.
    btTransform placed;
    Extent placedExtent;

    /// Its body's actor, or else `ownActor`.
    Actor* actor = nullptr;
    std::unique_ptr<Actor> ownActor;
    /// Its pose relative to the object of the actor.
    btTransform offset;

    btCollisionObject object;
    Extent extent;
    btDbvtNode* leaf = nullptr;

    /// The transform has changed since the last step.
    bool displaced = true;
    /// The shape, the trigger flag or the actor has changed, so what is known of its pairs is void.
    bool remade = true;
    /// It has moved since its pairs were last examined.
    bool stale = true;

private:
    PoseWatch watch_;
    Geometry geometry_;
    Vec3 centre_{0.0f};
};

using Parts = std::vector<std::unique_ptr<Part>>;

} // namespace thistlecap::bullet
