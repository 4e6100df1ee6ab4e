#pragma once

#include "engine/physics/physics_settings.h"

#include <memory>
#include <optional>
#include <vector>

namespace thistlecap {

class Collider2D;
class Object;

namespace box2d {
class Actor;
class World;
} // namespace box2d

/// Where a 2D ray met a collider.
struct Hit2D {
    Object* object = nullptr; ///< The one that carries the collider.
    Collider2D* collider = nullptr;
    Vec2 point{0};
    Vec2 normal{0};
    float distance = 0;
};

/// The 2D simulation, which never meets the 3D one. Queries see the transforms as they are now, with no step
/// between, and find triggers too.
class Physics2D : public PhysicsSettings<Vec2> {
public:
    Physics2D();
    ~Physics2D();

    /// The nearest hit. A collider in which the ray starts is hit at distance 0.
    std::optional<Hit2D> raycast(Vec2 origin, Vec2 direction, float range = unlimited, Layers among = {});
    /// Every hit, the nearest first.
    std::vector<Hit2D> raycastAll(Vec2 origin, Vec2 direction, float range = unlimited, Layers among = {});
    /// The collider that covers a point, or null; of several, the one with the least z, then the oldest.
    Collider2D* colliderAt(Vec2 point, Layers among = {});
    /// The colliders that reach into a circle, the oldest first.
    std::vector<Collider2D*> overlapCircle(Vec2 centre, float radius, Layers among = {});

    /// The objects whose bodies are not a number or have run away.
    std::vector<Object*> strays() const;

    // For the engine.

    /// Advances the bodies, and then calls the contact callbacks.
    void step(float seconds);
    /// Has the bodies drawn part of the way through their last step.
    void smooth(float fraction);
    void resetSettings() { PhysicsSettings::operator=({}); }
    box2d::World& world() { return *world_; }

private:
    std::unique_ptr<box2d::World> world_;
};

Physics2D& physics2D();

} // namespace thistlecap
