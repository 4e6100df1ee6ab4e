#pragma once

#include "engine/physics/collider_base.h"

namespace thistlecap {

class Body2D;

/// A shape in the x-y plane that 2D bodies bump into and 2D rays hit. Sizes are in its object's units, and
/// follow its scale. Under a canvas it lies on the stage, in stage units.
class Collider2D : public ColliderBase {
public:
    /// A shape as a plain value.
    struct Outline {
        bool round = false;
        Vec2 half{0}; ///< Half the size; for a circle, the radius twice.

        bool operator==(const Outline&) const = default;
    };

    Vec2 centre{0};

    // The setters chain.
    Collider2D& asTrigger();
    Collider2D& madeOf(const Surface& newSurface);
    Collider2D& centredAt(Vec2 place);

    /// The body that it belongs to, or null.
    Body2D* body() const;
    /// The upright rectangle round it in the world.
    Rect bounds() const;
    /// Its shape before scaling.
    virtual Outline outline() const = 0;

private:
    void join() final;
    void leave() final;
};

/// A rectangle.
class BoxCollider2D : public Collider2D {
public:
    explicit BoxCollider2D(Vec2 size = Vec2(1)) : size(size) {}
    Outline outline() const override { return {false, size / 2.f}; }

    Vec2 size;
};

/// A circle; under an uneven scale, the larger factor counts.
class CircleCollider2D : public Collider2D {
public:
    explicit CircleCollider2D(float radius = 0.5f) : radius(radius) {}
    Outline outline() const override { return {true, Vec2(radius)}; }

    float radius;
};

} // namespace thistlecap
