/*
 * Builds the two sides round the board and shows on them what the game reports; it decides nothing
 * about play. A side's parts hang on an edge object, so placing and turning the edge carries them
 * along. In the offline mode player 2's edge is turned round, as the players face each other. The
 * scores are kept here too, so the result shows what UpdateScore last received.
 */
#include "board/mancala/interface.h"

#include "board/mancala/board.h"
#include "ui/effects.h"
#include "ui/paint.h"
#include "ui/screen.h"
#include "ui/sound.h"

namespace thistlecap::mancala {
namespace {

constexpr float messageDelay = 2;
constexpr float resultDelay = 1;
constexpr float edgeY = 466;
constexpr Vec2 messagePlace{-350, 0};
constexpr Color selectedPlayerColor = ui::green.top;

} // namespace

// addSide reads mode_, so mode_ must stay declared ahead of sides_ in the class.
GameInterfaceManager::GameInterfaceManager(GameMode mode, ui::ResultPanel& panelEndGame)
    : mode_(mode), panelEndGame_(panelEndGame), sides_{addSide(Turn::PLAYER_1), addSide(Turn::PLAYER_2)} {
    const auto paint = [](Painter& painter) {
        ui::paintSlab(painter, {.size = {860, 88}}, 36, ui::cream, 8);
    };
    Object& panel = ui::drawing(*sides_[0].edge, "message", paint).object().at(messagePlace).hide();
    panel.add<ui::PopIn>();
    textMessage_ = ui::label(panel, {}, {0, 0}, {.size = 50, .color = ui::ink, .width = 800});
    ui::seatPlayers(scene(), {sides_[0].facing, sides_[1].facing});
}

// Parts are placed along the edge from its middle. On an edge turned by 180, +380 lands on the
// left of the stage; the computer's edge is not turned, so it needs -380 to land there too.
GameInterfaceManager::Side GameInterfaceManager::addSide(Turn player) {
    const bool near = player == Turn::PLAYER_1;
    const bool computer = !near && mode_ == GameMode::AGAINST_AI;
    const float facing = near || mode_ != GameMode::OFFLINE ? 0 : 180;
    Object& edge = object().child("edge").at(0, near ? -edgeY : edgeY).turned(facing);
    // Each lies at the end of the board where that player's store is.
    const float along = computer ? -1 : 1;
    const char* name = near ? "Player 1" : computer ? "Computer" : "Player 2";
    return {edge, ui::label(edge, name, {along * 380, 24}, {.size = 48}),
            ui::scoreChip(edge, tintOf(player), {along * 690, 0}),
            edge.child("timer").at(along * 380, -28).add<ui::Bar>(Vec2(400, 28), tintOf(player).top), facing};
}

void GameInterfaceManager::SetPlayer(Turn turn) {
    for (const Turn player : {Turn::PLAYER_1, Turn::PLAYER_2}) {
        sideOf(player).name->style.color = player == turn ? selectedPlayerColor : white;
        sideOf(player).score->setMyTurn(player == turn);
    }
    // There is one message panel for both players. Keeping its local pose gives it the same place
    // on the other edge, turned to that player.
    if (mode_ == GameMode::OFFLINE)
        textMessage_->object().parent()->setParent(sideOf(turn).edge.get(), Keep::LocalPose);
    ui::playEffect("common/turn", 0.5f);
    ShowMessage(turn == Turn::PLAYER_1 ? "Player 1 Turn" : "Player 2 Turn");
}

void GameInterfaceManager::ShowMessage(std::string message) {
    textMessage_->text = std::move(message);
    // Hidden and shown again, so that a message which follows another closely still appears anew.
    Object& panel = textMessage_->object().parent()->hide().show();
    // Without this, the timer of the previous message would hide the new one too early.
    messageTimer_.stop();
    messageTimer_ = after(messageDelay, [&panel] { panel.hide(); });
}

void GameInterfaceManager::UpdateScore(int p1Score, int p2Score) {
    scores_ = {p1Score, p2Score};
    sides_[0].score->set(p1Score);
    sides_[1].score->set(p2Score);
}

void GameInterfaceManager::UpdateTimer(Turn turn, float time) {
    // The clock already ticks while the stones are laid and the turn is NONE, which sideOf would
    // take for player 1.
    if (turn != Turn::NONE)
        sideOf(turn).timer->amount = time;
}

void GameInterfaceManager::ShowEndGamePanel(Turn winner, Turn stopped, bool byTime) {
    // It is nobody's turn any more.
    for (const Side& side : sides_) {
        side.name->style.color = white;
        side.score->turn = ui::ScoreChip::Turn::None;
    }
    // Each side is named as at its end of the board.
    const ui::Outcome::Names names{sides_[0].name->text, sides_[1].name->text};
    ui::Outcome outcome = winner == Turn::NONE ? ui::Outcome::draw(scores_, names)
                                               : ui::Outcome::win(static_cast<int>(winner), scores_, names);
    // Against the computer the title speaks to the person, and only player 1's win is celebrated.
    if (mode_ == GameMode::AGAINST_AI && winner != Turn::NONE) {
        outcome.celebrate = winner == Turn::PLAYER_1;
        outcome.title = outcome.celebrate ? "You win!" : "Computer wins!";
    }
    // When a row has run empty, the player who stopped may still win on stores, so the detail
    // names `stopped` and not the loser.
    const std::string& who = sideOf(stopped).name->text;
    if (byTime)
        outcome.detail = who + " ran out of time.";
    else
        outcome.detail = who + (winner == Turn::NONE ? "'s pits are empty.\nThe stores tie."
                                                     : "'s pits are empty.\nThe stores decide.");
    // `outcome` is copied, because the panel opens after this function has returned.
    after(resultDelay, [this, outcome] { panelEndGame_.show(outcome); });
}

} // namespace thistlecap::mancala
