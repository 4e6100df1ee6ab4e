#include "app/catalogue.h"
#include "driver/driver.h"

#include <fmt/core.h>

namespace thistlecap {
namespace {

/// Menus ignore touches while they animate, and a player does not hurry either.
constexpr float glance = 0.7f;
constexpr float patience = 10;

void follow(Driver& game, const shell::Game::Route& route) {
    const std::string* previous = nullptr;
    std::string previousScene;
    for (const std::string& target : route.taps) {
        // The same caption twice may belong to two screens, the first of which is slow to leave.
        if (previous && *previous == target)
            std::ignore = game.waitUntil([&] { return game.sceneName() != previousScene; }, 2);
        game.wait(glance);
        // What polls the fingers never counts as pressable, and is tapped all the same.
        std::ignore = game.waitUntil([&] { return game.canPress(target); }, patience);
        previous = &target;
        previousScene = game.sceneName();
        game.tap(target);
    }
    if (!game.waitForScene(route.playScene, patience))
        throw DriverError(
            fmt::format("the route to \"{}\" ends in \"{}\"", route.playScene, game.sceneName()));
}

} // namespace

void Driver::enter(std::string_view playScene) {
    for (const shell::Game& game : catalogue()) {
        const auto route = std::ranges::find(game.routes, playScene, &shell::Game::Route::playScene);
        if (route != game.routes.end()) {
            load(game.entryScene());
            return follow(*this, *route);
        }
    }
    throw DriverError(fmt::format("no game has a route to \"{}\"", playScene));
}

} // namespace thistlecap
