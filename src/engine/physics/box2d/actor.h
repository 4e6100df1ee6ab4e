#pragma once

#include "engine/physics/body_2d.h"
#include "engine/physics/box2d/part.h"
#include "engine/physics/sub_steps.h"
#include "engine/physics/transform_link.h"

#include <box2d/b2_body.h>

namespace thistlecap::box2d {

/// One rigid thing in the 2D simulation: a body with its colliders, or a collider that has no body.
class Actor {
public:
    Actor(b2World& world, Object& object, Body2D* body);
    ~Actor();

    Object& object() const { return link_.object(); }
    Body2D* body() const { return body_; }
    TransformLink& link() { return link_; }
    const TransformLink& link() const { return link_; }
    const b2Body& rigid() const { return rigid_; }

    void attach(Part& part);
    void detach(Part& part);
    /// Makes a part's fixture again.
    void refit(Part& part);

    // A step, in this order.

    /// Takes in what the game has done to the transform.
    void readTransform(float seconds);
    /// Ends a glide at once.
    void arrive();
    /// Takes in the body's fields and forces.
    void readBody(float seconds);
    /// Gives the result to the transform and the body.
    void write();

    /// Moved by the simulation, asleep or not.
    bool dynamic() const { return rigid_.GetType() == b2_dynamicBody; }
    /// On its way to a pose that the game has set.
    bool gliding() const { return goal_.has_value(); }
    bool moving() const { return gliding() || (dynamic() && rigid_.IsAwake()); }
    /// Half the thickness of its thinnest part.
    float innerRadius() const { return innerRadius_; }
    /// The speed of its fastest edge.
    float edgeSpeed() const;

private:
    void become(b2BodyType type);
    void place(const b2Transform& pose);
    void glideTo(const b2Transform& goal, float seconds);
    void dropFixture(Part& part);
    void weigh();

    TransformLink link_;
    Body2D* body_;
    b2Body& rigid_;
    std::vector<Part*> parts_;
    std::optional<b2Transform> goal_;
    /// For a mass of 1.
    b2MassData unitMass_{1, {0, 0}, 0.1f};
    float innerRadius_ = substeps::usualRadius;
    /// How far it reaches from its object, without what looks alike however it is turned.
    float sweptRadius_ = 0;
    bool reshaped_ = false;
    /// The game has sent it somewhere with moveTo.
    bool sent_ = false;
};

} // namespace thistlecap::box2d
