/*
 * Runs the chess scene: starts a standard game, shows its result, and lets the pause panel replace
 * it with a custom one. Each new game passes through adopt, which keeps it in game_ and ties its
 * signals to the result panel and the seating. Between the end of one game and the building of the
 * next, game_ can be empty, so check it before use.
 */
#include "board/chess/board_scene.h"

#include "board/chess/menu_controller.h"
#include "board/chess/view/palette.h"
#include "board/chess/view/piece_art.h"
#include "engine/input/input.h"

#include <fmt/core.h>

namespace thistlecap::chess {
namespace {

std::string howItEnded(const cgChessBoardScript& game) {
    switch (game.standing()) {
    case Standing::Checkmate:
        // The list counts the moves of both sides, so two entries make one full move: 7 entries
        // give move 4, and 4 entries give move 2.
        return fmt::format("Checkmate on move {}", (game.board().moves().size() + 1) / 2);
    case Standing::Stalemate:
        return "Stalemate";
    case Standing::Repetition:
        return "The same position came three times";
    case Standing::FiftyMoves:
        return "Fifty moves without a capture or a pawn move";
    // Takes every standing not named above, so a new way to end a game needs its own case.
    default:
        return "Too few pieces are left to mate";
    }
}

/// Silent, since the game's last move has played the jingle.
ui::Outcome outcomeOf(Result result, const cgChessBoardScript& game) {
    const bool whiteWon = result == Result::WhiteWins;
    ui::Outcome outcome = ui::Outcome::draw();
    // With exactly one person playing, the result is told from that person's side. If they play
    // Black and Black wins, both sides of the comparison are false, which makes it a win.
    if (result != Result::Draw && isHuman(game.Mode, true) != isHuman(game.Mode, false))
        outcome = ui::Outcome::solo(whiteWon == isHuman(game.Mode, true));
    else if (whiteWon)
        outcome = {.title = "White wins!", .tint = ui::yellow, .celebrate = true};
    else if (result != Result::Draw)
        outcome = {.title = "Black wins!", .tint = blackArmy, .celebrate = true};

    for (bool white : {true, false}) {
        // whiteWon is also false in a draw, so these points would favour Black; the row below
        // replaces them with "1/2" for both.
        const char* points = whiteWon == white ? "1" : "0";
        outcome.rows.push_back({.value = result == Result::Draw ? "1/2" : points,
                                .name = playerName(game.Mode, white),
                                .badge = piecePicture(coloured(king, white))});
    }
    outcome.detail = howItEnded(game);
    return outcome.silent();
}

} // namespace

BoardScene::BoardScene()
    : fade_(shell::addFader(scene())),
      frame_(shell::addPlayFrame(
          scene(), {.restart = [this] { restart(); }, .leave = [this] { fade_.FadeToLevel(menuScene); }})) {
    cgChessBoardScript& game = buildBoard(BoardType::Standard);
    game.computer().depths = depthsForDifficulty(usualDifficulty);
    adopt(game);

    // It ends the running game, so it lies in the pause panel, where no stray finger reaches it.
    constexpr float switchesShift = 240;
    frame_.pause.switches->localPosition.x += switchesShift;
    ui::button(frame_.pause.card(), "Custom game", {-130, frame_.pause.foot()}, [this] { MainMenu(); },
               {.size = {440, 110}, .tint = ui::blue, .icon = "icons/settings", .textSize = 48});
}

void BoardScene::onFrame() {
    // Goes through the pause button's own click, and does nothing while no game stands or a result
    // is open.
    if (input().keyPressed(Key::F1) && game_ && !frame_.result.isOpen())
        frame_.pauseButton.click();
}

void BoardScene::adopt(cgChessBoardScript& game) {
    game_ = game;
    game.decided.add([this](Result result) { frame_.result.show(outcomeOf(result, *game_)); });
    // Any change makes a shown result out of date, and a custom game may bring another mode, so
    // the seats are set again too.
    game.changed.add([this] {
        frame_.result.close();
        // Seated as the side panel seats the players.
        ui::seatPlayers(scene(), {0, farFacing(game_->Mode)});
    });
}

void BoardScene::restart() {
    // A new load would bring back the chess menu's game, and not the custom one.
    if (customMenu_ && game_)
        game_->ResetBoard();
    else
        fade_.FadeToLevel(boardScene);
}

void BoardScene::MainMenu() {
    frame_.pause.resume->click();
    // Removed at once, so that the old board is gone before the menu can build another.
    if (game_)
        game_->object().destroyNow();
    // The menu is made on first use and then kept, so its signals are connected once; connecting
    // them again would adopt every new game twice. Without a main controller in the scene, it
    // starts from the usual difficulty.
    if (!customMenu_) {
        const auto* choices = scene().find<cgmain_controller>();
        Object& canvas = ui::canvas(scene(), "Custom game panel", ui::order::panels).hide();
        customMenu_ = canvas.add<cgMenuScript>(choices ? choices->customDifficulty : usualDifficulty);
        customMenu_->boardBuilt.add([this](cgChessBoardScript& game) { adopt(game); });
        customMenu_->menu->clicked.add([this] { fade_.FadeToLevel(menuScene); });
    }
    customMenu_->open();
}

} // namespace thistlecap::chess
