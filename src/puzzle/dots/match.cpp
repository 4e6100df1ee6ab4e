/*
 * Runs a match by turns: an edge touched on the board is drawn in the mover's colour, the boxes
 * that it closes are filled and scored, and the turn passes on if there were none. `playerTurn_`
 * is a seat counted from 0, whereas chips and scores are ordered by player number from 1, so
 * `playerToMove` has to translate before either is indexed.
 */
#include "puzzle/dots/match.h"

#include "engine/animation/tween.h"
#include "ui/sound.h"

namespace thistlecap::dots {

GameController::GameController(CreateGameBoard& board, std::vector<Ref<ui::ScoreChip>> chips,
                               ui::ResultPanel& gameoverpanel)
    : board_(board), chips_(std::move(chips)), gameoverpanel_(gameoverpanel), scores_(chips_.size()) {
    board.touched.add(*this, [this](Edge edge) { claim(edge); });
}

void GameController::onStart() {
    playerTurn_ = firstSeat(static_cast<int>(chips_.size()), rng().between(0.f, 1.f));
    showTurn();
}

void GameController::claim(Edge edge) {
    constexpr std::array seatPitches{1.f, 1.12f, 1.26f, 1.5f};
    // The knock comes before the check, so a touch on a drawn edge is heard but changes nothing.
    ui::playEffect("common/knock", 0.6f, seatPitches[playerTurn_]);
    if (board_.rules().isDrawn(edge))
        return;
    // Taken before the turn can move on, so that drawing, filling and scoring all belong to the
    // same player.
    const int player = playerToMove();
    const std::vector<Box> closed = board_.claim(edge, ui::playerTint(player));
    for (const Box box : closed) {
        board_.fill(box, ui::playerTint(player));
        chips_[player - 1]->set(++scores_[player - 1]);
        ui::playEffect("common/point", 0.6f);
    }
    if (closed.empty())
        playerTurn_ = wrap(playerTurn_ + 1, static_cast<int>(chips_.size()));
    // After a closed box the same player goes on and the display still holds, unless the board is
    // full and the rings must go.
    if (closed.empty() || board_.rules().isFull())
        showTurn();
    // This is reached once: on a full board every edge is drawn, and the check above returns.
    if (board_.rules().isFull())
        after(1, [this] {
            gameoverpanel_.show(ui::Outcome::mostWins(scores_, {"box", "boxes", "Boxes closed"}, "closed"));
        });
}

void GameController::showTurn() {
    // Once every box is taken it is no one's turn: the rim is plain wood, and every chip is alike and
    // unringed.
    const bool over = board_.rules().isFull();
    board_.rim = over ? ui::wood : ui::playerTint(playerToMove());
    for (int player = 1; player <= std::ssize(chips_); ++player) {
        const bool mine = player == playerToMove();
        ui::ScoreChip& chip = *chips_[player - 1];
        if (over)
            chip.turn = ui::ScoreChip::Turn::None;
        else
            chip.setMyTurn(mine);
        tween::scale(*chip.object().parent(), over ? 1 : mine ? 1.25f : 0.9f, 0.25f).ease(Ease::OutBack);
    }
}

} // namespace thistlecap::dots
