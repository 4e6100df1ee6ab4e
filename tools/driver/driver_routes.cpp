#include "app/catalogue.h"
#include "driver/driver.h"

#include <fmt/core.h>

#include <tuple>

namespace thistlecap {
namespace {

/// Menus ignore touches while they animate, and a player does not hurry either.
constexpr float glance = 0.7f;
constexpr float slowestSceneChange = 2;
constexpr float patience = 10;

} // namespace

void Driver::enter(std::string_view playScene) {
    for (const shell::Game& game : catalogue()) {
        const auto route = std::ranges::find(game.routes, playScene, &shell::Game::Route::playScene);
        if (route != game.routes.end())
            return enter(game, *route);
    }
    throw DriverError(fmt::format("no game has a route to \"{}\"", playScene));
}

void Driver::enter(const shell::Game& game, const shell::Game::Route& route) {
    load(game.entryScene());
    follow(route);
}

void Driver::follow(const shell::Game::Route& route) {
    std::string lastTarget;
    std::string lastScene;
    for (const std::string& target : route.taps) {
        // The same caption twice may belong to two screens, the first of which is slow to leave.
        if (target == lastTarget)
            std::ignore = waitUntil([&] { return sceneName() != lastScene; }, slowestSceneChange);
        wait(glance);
        // What polls the fingers never counts as pressable, and is tapped all the same.
        std::ignore = waitUntil([&] { return canPress(target); }, patience);
        lastTarget = target;
        lastScene = sceneName();
        tap(target);
    }
    if (!waitForScene(route.playScene, patience))
        throw DriverError(fmt::format("the route to \"{}\" ends in \"{}\"", route.playScene, sceneName()));
}

} // namespace thistlecap
