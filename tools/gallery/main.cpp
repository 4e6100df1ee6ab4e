// gallery FOLDER [WIDTH HEIGHT]: writes a picture of the main menu, and of every game's menu, play and
// result.

#include "app/catalogue.h"
#include "driver/driver.h"
#include "driver/monkey.h"
#include "driver/players.h"
#include "options/options.h"
#include "shell/game_frame.h"

#include <fmt/core.h>

namespace thistlecap {
namespace {

constexpr float playBeforePicture = 9;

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
    // The richest mode makes the best picture of play; the first is the one that touches surely finish.
    bool finished = playToResult(driver);
    if (!finished) {
        driver.enter(game, game.routes.front());
        finished = playToResult(driver);
    }
    if (finished)
        shoot("result");
}

} // namespace
} // namespace thistlecap

int main(int count, char** arguments) {
    using namespace thistlecap;
    constexpr const char* usage =
        "usage: gallery FOLDER [WIDTH HEIGHT]\n"
        "Writes a picture of the main menu, and of every game's menu, play and result.";
    if (const std::optional<int> status = answerOptions("gallery", usage, {arguments + 1, arguments + count}))
        return *status;
    if (count != 2 && count != 4) {
        fmt::print(stderr, "{}\n", usage);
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
