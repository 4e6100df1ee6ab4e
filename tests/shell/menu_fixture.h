#pragma once

#include "driver/driver.h"
#include "shell/game_frame.h"
#include "shell/pickers/dice.h"
#include "shell/pickers/wheel.h"
#include "shell/scenes.h"

#include <gmock/gmock.h>

namespace thistlecap::shell {

/// 33 games that are only a menu. The first have the scenes that the wheel and the die lead to.
inline std::vector<Game> standInGames() {
    std::vector<Game> games;
    const auto add = [&games](std::string name, std::string entry) {
        const auto build = [name](Scene& scene) {
            GameMenu(scene, name, "shell/mascot", "Nothing to play.");
        };
        games.push_back({name, "shell/mascot", "1–4 players", {{entry, build}}});
    };
    for (const Choice& choice : spinner::sectors)
        add(choice.caption, choice.scene);
    add("Checkers 1v1", "Checkers1v1");
    add("Checkers 4 Players", "Checkers4Players");
    while (games.size() < 33)
        add("Game " + std::to_string(games.size()), "Entry" + std::to_string(games.size()));
    return games;
}

/// The shell's scenes over the stand-in games.
inline DriverOptions withStandIns(std::uint64_t seed = 1) {
    const std::vector<Game> games = standInGames();
    DriverOptions options{.seed = seed, .scenes = shell::scenes(games)};
    for (const Game& game : games)
        options.scenes.push_back(game.scenes.front());
    return options;
}

/// A test on the stand-in games, in which no error may be logged.
class ShellTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(game.errors(), testing::IsEmpty()); }

    Driver game{withStandIns()};
};

} // namespace thistlecap::shell
