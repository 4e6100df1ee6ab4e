/*
 * Builds the lists of games and scenes by including games.inc twice under different meanings of
 * GAME. The first pass declares each game's function in its own namespace; the second calls those
 * functions inside the initialiser list of catalogue(). allScenes() then gathers the scenes from
 * the entries.
 */
#include "app/catalogue.h"

#include "shell/scenes.h"

// games.inc is written from games.cmake, and holds one GAME(namespace, function) for each game.
#define GAME(space, function)                                                                                \
    namespace thistlecap::space {                                                                            \
    shell::Game function();                                                                                  \
    }
#include "games.inc"
#undef GAME

namespace thistlecap {

std::vector<shell::Game> catalogue() {
    return {
#define GAME(space, function) space::function(),
#include "games.inc"
#undef GAME
    };
}

std::vector<SceneEntry> allScenes() {
    const std::vector<shell::Game> games = catalogue();
    std::vector<SceneEntry> all = shell::scenes(games);
    for (const shell::Game& game : games)
        all.insert(all.end(), game.scenes.begin(), game.scenes.end());
    return all;
}

} // namespace thistlecap
