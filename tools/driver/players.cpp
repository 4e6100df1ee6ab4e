#include "driver/players.h"

#include "board/checkers/game_controller.h"
#include "board/chess/chess_board.h"
#include "driver/monkey.h"
#include "driver/players/ludo.h"
#include "driver/players/pawn_checkers.h"
#include "ui/result_panel.h"

#include <map>

namespace thistlecap {
namespace {

constexpr float longestGame = 3000;
constexpr int mostMoves = 10000;

void playChessMove(Driver& driver) {
    auto& game = driver.the<chess::cgChessBoardScript>();
    if (game.playerCanMove()) {
        const chess::cgSimpleMove move(rng().pick(game.board().findStrictLegalMoves(game.board().whiteTurnToMove())));
        // Near the side of the square, where no taller piece can be in the way.
        const Vec3 grip = game.view().pieceOn(move.from)->object().toWorld({0.3f, 0, 0});
        driver.drag(Target::world(grip), game.board().squareName(move.dropSquare()));
    }
    driver.wait(1.2f);
}

void playCheckersMove(Driver& driver) {
    const auto& controller = driver.the<checkers::GameController>();
    const checkers::Core& core = *controller.CoreInstance();
    std::vector<std::pair<int, int>> choices;
    for (const checkers::Checker& piece : core.checkers())
        for (int square : core.targetsOf(piece))
            choices.emplace_back(piece.Id, square);
    if (!core.GameEnd() && !controller.isComputer(core.CurrentMoveColor())) {
        const auto [piece, square] = rng().pick(choices);
        driver.tap("checker " + std::to_string(piece));
        driver.tap("square " + std::to_string(square));
    }
    driver.wait(0.6f);
}

} // namespace

bool playToResult(Driver& driver) {
    static const std::map<std::string, void (*)(Driver&)> players{
        {"cgBoard", playChessMove},
        {"Checkersnew", playCheckersMove},
        {"Checkers1v1", pawn_checkers::playAMove},
        {"Checkers4Players", pawn_checkers::playAMove},
        {"Ludo", ludo::playAMove}};
    const auto player = players.find(driver.sceneName());
    if (player == players.end())
        return playAtRandom(driver, longestGame);

    driver.wait(2);
    for (int move = 0; move < mostMoves; ++move) {
        if (scene().find<ui::ResultPanel>())
            return true;
        player->second(driver);
    }
    return false;
}

} // namespace thistlecap
