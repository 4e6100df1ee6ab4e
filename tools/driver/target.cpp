/*
 * Turns a target into a point of the stage when asked, or into an error that tells what could be
 * pressed instead.
 */
#include "driver/target.h"

#include "driver/screen.h"
#include "engine/input/picking.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"

#include <fmt/format.h>

namespace thistlecap {

DriverError DriverError::about(std::string_view name, std::string_view problem) {
    std::vector<std::string_view> choices;
    for (const Object* object : screen::pressables())
        choices.push_back(object->name);
    return DriverError(fmt::format("\"{}\" {} in scene \"{}\", where these can be pressed: {}", name, problem,
                                   scenes().name(), fmt::join(choices, ", ")));
}

Target Target::world(Vec3 place) {
    // Converted at once, so a camera that moves before locate does not change the point.
    if (const Camera* camera = Camera::main())
        return camera->toStage(place);
    throw DriverError(fmt::format("scene \"{}\" has no camera", scenes().name()));
}

Vec2 Target::locate() const {
    if (const Vec2* point = std::get_if<Vec2>(&place_))
        return *point;

    const std::string* name = std::get_if<std::string>(&place_);
    // A name is looked up anew at each call, while an object is kept by pointer and must still
    // exist.
    const Object* object = name ? screen::find(*name) : std::get<const Object*>(place_);
    // Only a name can give null here, and then the message uses the name, not the object.
    if (!object || !screen::holds(*object))
        throw DriverError::about(name ? *name : object->name, "is not on the screen");
    return tapPoint(*object);
}

} // namespace thistlecap
