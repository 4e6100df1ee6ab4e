// gallery FOLDER [WIDTH HEIGHT]: writes a picture of the main menu, and of every game's menu, play and
// result, into FOLDER, which it makes if it is missing.

#include "app/catalogue.h"
#include "driver/driver.h"
#include "driver/monkey.h"
#include "driver/players.h"
#include "options/options.h"
#include "shell/game_frame.h"

#include <fmt/core.h>

#include <filesystem>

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

/// Gives a bad command line its usage and status 2, before anything runs.
int refuse(std::string_view problem, std::string_view usage) {
    fmt::print(stderr, "gallery: {}\n{}\n", problem, usage);
    return 2;
}

} // namespace
} // namespace thistlecap

int main(int count, char** arguments) {
    using namespace thistlecap;
    constexpr const char* usage =
        "usage: gallery FOLDER [WIDTH HEIGHT]\n"
        "Writes a picture of the main menu, and of every game's menu, play and result, into FOLDER,\n"
        "which it makes if it is missing.";
    if (const std::optional<int> status = answerOptions("gallery", usage, {arguments + 1, arguments + count}))
        return *status;
    if (count != 2 && count != 4)
        return refuse("it takes a folder, and perhaps a width and a height", usage);
    const std::string folder = arguments[1];
    DriverOptions options;
    if (count == 4) {
        const std::optional<ScreenSize> size = parseScreenSize(arguments[2], arguments[3]);
        if (!size)
            return refuse(screenSizes(), usage);
        options = {.width = size->width, .height = size->height};
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!std::filesystem::is_directory(folder)) {
        fmt::print(stderr, "gallery: cannot make the folder {}: {}\n", folder, error.message());
        return 1;
    }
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
