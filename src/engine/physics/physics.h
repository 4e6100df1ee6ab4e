#pragma once

#include "engine/physics/physics_settings.h"

#include <memory>
#include <optional>
#include <vector>

namespace thistlecap {

class Collider;
class Object;

namespace bullet {
class Actor;
class World;
} // namespace bullet

/// Where a ray or a sweep met a collider.
struct Hit {
    Object* object = nullptr; ///< The one that carries the collider.
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// The 3D simulation. Queries see the transforms as they are now, with no step between, and find triggers
/// too.
class Physics : public PhysicsSettings<Vec3> {
public:
    Physics();
    ~Physics();

    /// The nearest hit. A collider in which the ray starts is not hit.
    std::optional<Hit> raycast(const Ray& ray, float range = unlimited, Layers among = {});
    /// Every hit, the nearest first.
    std::vector<Hit> raycastAll(const Ray& ray, float range = unlimited, Layers among = {});
    /// The colliders that reach into a ball, the oldest first.
    std::vector<Collider*> overlapSphere(Vec3 centre, float radius, Layers among = {});

    /// The objects whose bodies are not a number or have run away.
    std::vector<Object*> strays() const;

    // For the engine.

    /// Advances the bodies, and then calls the contact callbacks.
    void step(float seconds);
    /// Has the bodies drawn part of the way through their last step.
    void smooth(float fraction);
    void resetSettings() { PhysicsSettings::operator=({}); }
    bullet::World& world() { return *world_; }

private:
    std::unique_ptr<bullet::World> world_;
};

Physics& physics();

} // namespace thistlecap
