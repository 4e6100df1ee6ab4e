#pragma once

#include "engine/scene/object.h"

#include <stdexcept>
#include <string>
#include <variant>

namespace thistlecap {

/// The driver was asked for what cannot be done, such as tapping what is not on the screen.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    /// An error about a target, which also lists what can be pressed instead.
    static DriverError about(std::string_view name, std::string_view problem);
};

/// A place to touch: a point of the stage, an object, or the name or caption of a visible object.
/// Of several objects with one name, a pressable one that nothing covers is preferred.
class Target {
public:
    Target(Vec2 stagePoint) : place_(stagePoint) {}
    Target(float x, float y) : place_(Vec2(x, y)) {}
    Target(std::string nameOrCaption) : place_(std::move(nameOrCaption)) {}
    Target(std::string_view nameOrCaption) : place_(std::string(nameOrCaption)) {}
    Target(const char* nameOrCaption) : place_(std::string(nameOrCaption)) {}
    Target(const Object& object) : place_(&object) {}
    Target(const Component& component) : place_(&component.object()) {}
    /// A place in the world is not a point of the stage: use Target::world.
    Target(Vec3) = delete;

    /// Where the main camera shows a place in the world.
    static Target world(Vec3 place);

    /// Its point on the stage. Throws a DriverError if a name or an object is not on the screen.
    Vec2 locate() const;

private:
    std::variant<Vec2, std::string, const Object*> place_;
};

} // namespace thistlecap
