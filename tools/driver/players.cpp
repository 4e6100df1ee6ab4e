/*
 * Brings the running game to its result, with the move that is registered for its scene or else
 * with random touches. The registry comes from finishers.inc, which is included twice under
 * different meanings of FINISHERS: first to declare each folder's function, then to call it.
 */
#include "driver/players.h"

#include "driver/monkey.h"
#include "driver/players/finisher.h"

#include <map>

// finishers.inc holds one FINISHERS(folder) for each game that is built and has a file in players/.
#define FINISHERS(folder)                                                                                    \
    namespace thistlecap::finishers {                                                                        \
    std::vector<Finisher> folder();                                                                          \
    }
#include "finishers.inc"
#undef FINISHERS

namespace thistlecap {
namespace {

// In seconds, whereas mostMoves counts calls of a finisher.
constexpr float longestGame = 3000;
constexpr int mostMoves = 10000;

std::map<std::string, void (*)(Driver&)> finishersByScene() {
    // If two finishers name the same scene, emplace keeps the first.
    std::map<std::string, void (*)(Driver&)> all;
#define FINISHERS(folder)                                                                                    \
    for (const Finisher& finisher : finishers::folder())                                                     \
        all.emplace(finisher.scene, finisher.move);
#include "finishers.inc"
#undef FINISHERS
    return all;
}

} // namespace

bool playToResult(Driver& driver) {
    static const std::map<std::string, void (*)(Driver&)> finishers = finishersByScene();
    const auto finisher = finishers.find(driver.sceneName());
    if (finisher == finishers.end())
        return playAtRandom(driver, longestGame);

    driver.wait(2);
    // The result is looked for before each move, so a finished game gets no further touches.
    for (int move = 0; move < mostMoves; ++move) {
        if (resultShows())
            return true;
        finisher->second(driver);
    }
    return false;
}

} // namespace thistlecap
