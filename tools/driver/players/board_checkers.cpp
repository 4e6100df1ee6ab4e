/*
 * Plays the "Checkersnew" scene by tapping a random piece and then one of its targets, both read
 * from the game's own core.
 */
#include "board/checkers/game_controller.h"
#include "driver/players/finisher.h"

namespace thistlecap::finishers {
namespace {

void playCheckersMove(Driver& driver) {
    const auto& controller = driver.the<checkers::GameController>();
    const checkers::Core& core = *controller.CoreInstance();
    std::vector<std::pair<int, int>> choices;
    // Each pair is one choice, so a piece with three targets is three times as likely as one with
    // a single target.
    for (const checkers::Checker& piece : core.checkers())
        for (int square : core.targetsOf(piece))
            choices.emplace_back(piece.Id, square);
    if (!core.GameEnd() && !controller.isComputer(core.CurrentMoveColor())) {
        const auto [piece, square] = rng().pick(choices);
        driver.tap("checker " + std::to_string(piece));
        driver.tap("square " + std::to_string(square));
    }
    // Also runs when nothing was tapped, so the computer's turn can pass.
    driver.wait(0.6f);
}

} // namespace

std::vector<Finisher> board_checkers() {
    return {{"Checkersnew", playCheckersMove}};
}

} // namespace thistlecap::finishers
