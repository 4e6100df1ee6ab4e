/*
 * Looks after a driver's frames for signs that the scene has broken, and throws at the first one
 * it finds. The constructor hooks into afterFrame, where a frame counter picks a check, a drawing
 * with a check, or nothing. A check goes from logged errors to runaway bodies, then to the pose
 * and place of each visible object. When a body went astray is remembered between checks, so a
 * short absence is forgiven.
 */
#include "app/watchdog.h"

#include "engine/physics/body_base.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/stage.h"

#include <fmt/core.h>

namespace thistlecap {
namespace {

constexpr int framesPerCheck = 6;
constexpr int framesPerDrawing = 300;

/// A body is astray when it is two screens out of sight, or has fallen this far from every camera.
constexpr float abyss = 300;
/// A piece that is knocked off the table has this long to be removed or brought back.
constexpr double longestAstray = 8;

bool isFinite(const Object& object) {
    const Quat turn = object.localRotation;
    // One part that is NaN or infinite spoils the whole sum, so a single test covers all ten
    // numbers.
    const Vec3 sum = object.localPosition + object.localScale;
    return std::isfinite(sum.x + sum.y + sum.z + turn.x + turn.y + turn.z + turn.w);
}

bool isAstray(const Object& object) {
    const auto isNear = [place = object.position()](const Camera* camera) {
        return distance(place, camera->object().position()) <= abyss + 2 * camera->halfHeight &&
               Rect{.size = stage().size * 5.f}.contains(camera->toStage(place));
    };
    const std::vector<Camera*> cameras = scene().findAll<Camera>();
    // Without a camera nothing counts as astray, and one camera nearby is enough to keep an
    // object.
    return !cameras.empty() && !object.getInParents<Canvas>() && std::ranges::none_of(cameras, isNear);
}

} // namespace

Watchdog::Watchdog(Driver& driver) : driver_(driver) {
    driver.afterFrame.add(*this, [this] {
        ++frames_;
        // Draws on frames 1, 301, 601, so that even a short run is drawn once; frame 300 gets a
        // plain check.
        if (frames_ % framesPerDrawing == 1)
            inspect();
        else if (frames_ % framesPerCheck == 0)
            check();
    });
}

void Watchdog::inspect() {
    driver_.draw();
    check();
}

void Watchdog::check() {
    if (const std::vector<std::string> errors = driver_.errors(); !errors.empty())
        fail("logged: " + errors.front());
    for (const std::vector<Object*>& strays : {physics().strays(), physics2D().strays()}) {
        if (!strays.empty())
            fail(fmt::format("\"{}\" has run away", strays.front()->name));
    }
    for (const Object* object : scene().visibleObjects()) {
        if (!isFinite(*object))
            fail(fmt::format("the pose of \"{}\" is not a number", object->name));
        if (const BodyBase* body = object->get<BodyBase>(); body && !body->kinematic())
            checkBody(*object);
    }
}

void Watchdog::checkBody(const Object& object) {
    const double now = gameTime().total;
    if (!isAstray(object))
        astraySince_.erase(object.id());
    else if (now - astraySince_.try_emplace(object.id(), now).first->second > longestAstray)
        fail(fmt::format("\"{}\" is lost off the table", object.name));
}

void Watchdog::fail(const std::string& problem) const {
    throw DriverError(
        fmt::format("{:.2f} s into \"{}\": {}", gameTime().sinceLoad, driver_.sceneName(), problem));
}

} // namespace thistlecap
