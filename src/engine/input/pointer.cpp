/*
 * Carries a pointer's stage position into an object's plane or into the world. The camera is
 * looked up where the pointer came down, so crossing into another viewport does not switch it.
 */
#include "engine/input/pointer.h"

#include "engine/input/picking.h"
#include "engine/render/camera.h"

namespace thistlecap {
namespace {

/// A drag may leave every viewport, and must still be followed.
const Camera* cameraFor(const Pointer& pointer) {
    const Camera* camera = Camera::at(pointer.start);
    return camera ? camera : Camera::main();
}

} // namespace

Vec2 Pointer::localTo(const Object& object) const {
    const Camera* camera = canvasOf(object) ? nullptr : cameraFor(*this);
    // Without a camera the ray starts at the stage point itself, just as pick tests canvases.
    const auto crossing = crossPlane(object, camera ? camera->ray(position) : Ray{Vec3(position, 0)});
    return crossing ? crossing->local : Vec2(0);
}

Vec3 Pointer::world(float z) const {
    const Camera* camera = cameraFor(*this);
    return camera ? camera->toWorld(position, z) : Vec3(position, z);
}

} // namespace thistlecap
