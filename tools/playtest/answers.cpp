/*
 * Gathers the state of the running game into JSON text for a script's answers. Only part of it
 * comes from the Driver passed in; the store, scene, stage and clock are reached through free
 * functions, so an answer shows them as they stand at the call. describeState() builds the nested
 * values first and then prints them as one object.
 */
#include "playtest/answers.h"

#include "driver/screen.h"
#include "engine/input/picking.h"
#include "engine/render/stage.h"
#include "engine/scene/scenes.h"
#include "engine/store/json_values.h"

namespace thistlecap::playtest {
namespace {

using json::Json;

/// Three decimals are plenty, and read better than a float's every digit.
double rounded(float value) {
    // The 1000.0 makes this a double calculation: 0.1f, which widens to about 0.1000000015,
    // becomes 100 and then 0.1.
    return std::round(value * 1000.0) / 1000;
}

Json describe(const Object& object) {
    const Vec3 world = object.position();
    // This is the object's tap point, not its `world` position, in the same pixels that `tap X Y`
    // takes.
    const Vec2 pixel = stage().toPixels(tapPoint(object));
    const std::optional<std::string> caption = screen::captionOf(object);
    return {
        {"name", object.name},
        {"tag", object.tag},
        {"world", {rounded(world.x), rounded(world.y), rounded(world.z)}},
        {"screen", {std::lround(pixel.x), std::lround(pixel.y)}},
        {"text", caption ? Json(*caption) : Json()},
        {"pressable", isPressable(object)},
    };
}

} // namespace

std::string listScenes() {
    Json names = Json::array();
    for (const SceneEntry& entry : scenes().entries())
        names.push_back(entry.name);
    return json::print({{"scenes", names}});
}

std::string describeState(const Driver& game) {
    // Starting from an empty object keeps an empty store as {} in the answer.
    Json keys = Json::object();
    for (const auto& entry : store().values())
        std::visit([&](const auto& value) { keys[entry.first] = value; }, entry.second);

    Json objects = Json::array();
    for (const Object* object : scene().visibleObjects())
        objects.push_back(describe(*object));

    Json sounds = Json::array();
    for (const Driver::Sound& sound : game.sounds())
        sounds.push_back(
            {{"clip", sound.clip}, {"volume", rounded(sound.volume)}, {"time", rounded(sound.time)}});

    return json::print({
        {"scene", game.sceneName()},
        {"time", rounded(gameTime().sinceLoad)},
        {"timeScale", rounded(gameTime().scale)},
        {"quit", game.hasQuit()},
        {"keys", keys},
        {"objects", objects},
        {"sounds", sounds},
        {"services", game.serviceCalls()},
    });
}

} // namespace thistlecap::playtest
