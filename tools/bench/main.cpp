/*
 * Benchmarks the play scenes picked on the command line and prints the results as a table. The
 * words go to `answerOptions` first, and a status from it ends the program before anything is
 * measured. Otherwise `choose` narrows the catalogue and `run` measures and prints what is left,
 * row by row. A runtime error on the way, such as filters that match nothing, goes to stderr and
 * gives exit code 2.
 */
#include "app/catalogue.h"
#include "bench/report.h"
#include "options/options.h"

#include <fmt/core.h>

#include <stdexcept>

namespace thistlecap::bench {
namespace {

constexpr float secondsOfPlay = 10;
constexpr const char* usage =
    "usage: bench [PART OF A GAME'S OR SCENE'S NAME]...\n"
    "Plays ten seconds at random in every play scene, or in those whose name, or whose "
    "game's name, holds one of the parts, and times them.";

/// Cuts the catalogue down to one route for each play scene whose name, or whose game's name, holds one of
/// the filters. With no filters every play scene stays.
std::vector<shell::Game> choose(const std::vector<std::string_view>& filters) {
    // Matching is by plain substring and minds upper and lower case. An empty word matches every
    // name.
    const auto wanted = [&](std::string_view name) {
        return filters.empty() ||
               std::ranges::any_of(filters, [&](auto filter) { return name.find(filter) != name.npos; });
    };
    std::vector<shell::Game> games = catalogue();
    for (shell::Game& game : games) {
        std::vector<shell::Game::Route> kept;
        for (const shell::Game::Route& route : game.routes) {
            // The first route to a play scene wins: routes to A, B and A leave A and B. Only
            // routes within one game are compared.
            const bool isNew = std::ranges::count(kept, route.playScene, &shell::Game::Route::playScene) == 0;
            if (isNew && (wanted(game.name) || wanted(route.playScene)))
                kept.push_back(route);
        }
        game.routes = std::move(kept);
    }
    // A game without routes goes as a whole, so its timed work is not run either.
    std::erase_if(games, [](const shell::Game& game) { return game.routes.empty(); });
    return games;
}

void run(const std::vector<shell::Game>& games) {
    if (games.empty())
        throw std::runtime_error(std::string("no play scene matches.\n") + usage);

    // Memory comes first: the peak is that of the whole process.
    std::vector<std::string> playScenes;
    for (const shell::Game& game : games)
        for (const shell::Game::Route& route : game.routes)
            playScenes.push_back(route.playScene);
    const double megabytes = measureMemory(playScenes);

    printHeading();
    for (const shell::Game& game : games)
        for (const shell::Game::Route& route : game.routes)
            printScene(route.playScene, measureScene(game, route, secondsOfPlay));
    fmt::print("\n");
    for (const shell::Game& game : games)
        for (const shell::Game::TimedWork& work : game.timedWork)
            printWork(game.name + ", " + work.name, measureWork(work));
    // Measured first but printed last, below the table.
    printMemory(megabytes);
}

} // namespace
} // namespace thistlecap::bench

int main(int count, char** words) {
    if (const auto status =
            thistlecap::answerOptions("bench", thistlecap::bench::usage, {words + 1, words + count}))
        return *status;
    try {
        thistlecap::bench::run(thistlecap::bench::choose({words + 1, words + count}));
        return 0;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return 2;
    }
}
