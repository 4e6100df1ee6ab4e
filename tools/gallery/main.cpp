// gallery FOLDER [WIDTH HEIGHT]: writes a picture of the main menu, and of every game's menu, play and, if
// random touches get that far, result.

#include "app/catalogue.h"
#include "driver/driver.h"
#include "driver/monkey.h"
#include "shell/game_frame.h"

#include <fmt/core.h>

namespace thistlecap {
namespace {

constexpr float playBeforePicture = 9;
constexpr float longestGame = 200;

void photograph(const shell::Game& game, const DriverOptions& options, const std::string& folder) {
    Driver driver(options);
    const auto shoot = [&](const char* moment) {
        driver.wait(1.2f);
        driver.shot(fmt::format("{}/{} - {}.png", folder, game.name, moment));
    };
    driver.load(game.entryScene());
    shoot("menu");
    driver.follow(game.routes.back());
    playAtRandom(driver, playBeforePicture);
    shoot("play");
    if (playAtRandom(driver, longestGame))
        shoot("result");
}

} // namespace
} // namespace thistlecap

int main(int count, char** arguments) {
    using namespace thistlecap;
    if (count != 2 && count != 4) {
        fmt::print(stderr, "usage: gallery FOLDER [WIDTH HEIGHT]\n");
        return 2;
    }
    const std::string folder = arguments[1];
    DriverOptions options;
    if (count == 4)
        options = {.width = std::atoi(arguments[2]), .height = std::atoi(arguments[3])};
    try {
        for (const shell::Game& game : catalogue())
            photograph(game, options, folder);
        Driver driver(options);
        driver.load(shell::mainMenuScene);
        driver.wait(1);
        driver.shot(folder + "/main menu.png");
    } catch (const DriverError& error) {
        fmt::print(stderr, "gallery: {}\n", error.what());
        return 1;
    }
}
