/*
 * Turns taps into moves on a board that the view owns and this controller only reads. A tap
 * selects a piece or plays a move through the view; in a one-player game black's reply follows on
 * a timer. Separately, a routine polls the board for the counts and for a winner, and it alone
 * ends the game by setting the flag that shuts out further taps.
 */
#include "puzzle/hexagon/turns.h"

#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/store/store.h"
#include "puzzle/hexagon/art.h"
#include "puzzle/hexagon/keys.h"
#include "ui/effects.h"
#include "ui/sound.h"

#include <fmt/core.h>

namespace thistlecap::hexagon {
namespace {

constexpr float disableTouchTime = 0.1f;
constexpr float updatePointPeriod = 0.2f;
// Must stay below computerThinks: black's turn is shown 0.55 s after the player's move, and the
// computer moves at 1.5 s.
constexpr float turnShowsAfter = 0.55f;
constexpr float computerThinks = 1.5f;
constexpr float moveVolume = 0.6f;

} // namespace

HexagonController::HexagonController(HexagonContainerGenerator& view, std::array<Ref<ui::ScoreChip>, 2> tabs,
                                     ui::ResultPanel& GameOverScene)
    : view_(view), board_(view.board), tabs_(std::move(tabs)), GameOverScene_(GameOverScene),
      againstComputer_(store().getInt(modeKey) == 1) {
    view.touched.add(*this, [this](int cell) { onTouched(cell); });
}

void HexagonController::onStart() {
    store().set(boardLockKey, 0);
    showTurn();
    run(recount());
}

void HexagonController::onTouched(int cell) {
    // The exchange stands last so that a tap refused for another reason does not shut the gate. A
    // tap that finds it shut returns here and starts no second timer.
    if (over_ || store().getInt(boardLockKey) != 0 || computerToMove() || !std::exchange(activeTouch_, false))
        return;
    after(disableTouchTime, [this] { activeTouch_ = true; });
    if (cell == selectingContainer_)
        return;

    if (board_.cells[cell].owner == board_.toMove) {
        ui::playEffect("common/select", moveVolume);
        view_.select(selectingContainer_ = cell);
    } else if (selectingContainer_ && board_.allows({*selectingContainer_, cell})) {
        // The selection is taken and cleared in one step, so the next side starts with none. A
        // refused move, below, leaves it in place for another try.
        const Move move{*std::exchange(selectingContainer_, std::nullopt), cell};
        ui::playEffect(board_.isJump(move) ? "common/boing" : "common/pop", moveVolume);
        play(move);
        // Asked after play(), as it depends on the turn having passed to black.
        if (computerToMove())
            after(computerThinks, [this] { delayJumpHexagon(); });
    } else {
        ui::playEffect("common/denied", moveVolume);
    }
}

void HexagonController::delayJumpHexagon() {
    // An empty result plays nothing and leaves the turn as it is; ending the game is left to
    // recount().
    if (const std::optional<Move> move = getNextMoveOfBlack(board_, rng())) {
        ui::playEffect(board_.isJump(*move) ? "common/boing" : "common/select", moveVolume);
        play(*move);
    }
}

void HexagonController::play(Move move) {
    // Kept from before the move, which passes the turn; the burst belongs to the side that moved.
    const Side mover = board_.toMove;
    if (view_.play(move) > 0)
        ui::burst(stagePosition(tabOf(mover).object()), ui::yellow.top, 170);
    after(turnShowsAfter, [this] { showTurn(); });
}

void HexagonController::showTurn() {
    // Once the game is over it is no one's turn: both badges are lit alike, and neither has a ring.
    for (const Side side : {Side::Violet, Side::Black}) {
        if (over_)
            tabOf(side).turn = ui::ScoreChip::Turn::None;
        else
            tabOf(side).setMyTurn(side == board_.toMove);
        tabOf(side).object().getInParents<Group>()->alpha = over_ || side == board_.toMove ? 1 : 0.55f;
    }
    if (over_)
        return;
    view_.highlight(board_.toMove);
    ui::playEffect("common/turn", 0.15f);
}

Routine HexagonController::recount() {
    // The wait is the loop's last step, so the first count comes without delay. Later changes show
    // within about 0.2 s.
    for (;; co_await seconds(updatePointPeriod)) {
        for (const Side side : {Side::Violet, Side::Black})
            tabOf(side).set(board_.count(side));
        // The optional holds Side::None for a draw, which is not the same as being empty while
        // play goes on.
        if (const std::optional<Side> winner = board_.winner()) {
            // Set before showTurn(), which reads it to light both badges.
            over_ = true;
            showTurn();
            run(gameoverWinScene(*winner));
            co_return;
        }
    }
}

std::string whyItEnded(const Board& board, bool againstComputer) {
    const Side blocked = board.toMove;
    // Tested first, because on a full board the side to move has no room either and would get the
    // wrong reason.
    if (board.count(Side::None) == 0)
        return "The board is full.";
    const bool you = againstComputer && blocked == Side::Violet;
    return fmt::format("{} {} {}.", nameOf(blocked, againstComputer), you ? "have" : "has",
                       board.count(blocked) == 0 ? "no pieces left" : "no room to move");
}

ui::Outcome HexagonController::outcomeFor(Side winner) const {
    // With two players any win counts as won, since a person made it; against the computer only
    // violet's does. A draw has its title, tint and celebration replaced below.
    ui::Outcome outcome = ui::Outcome::solo(winner == Side::Violet || !againstComputer_);
    if (winner == Side::None) {
        outcome.title = ui::Outcome::draw().title;
        outcome.tint = ui::thistle;
        outcome.celebrate = false;
    } else if (!againstComputer_) {
        outcome.title = std::string(nameOf(winner, againstComputer_)) + " wins!";
        outcome.tint = tintOf(winner);
    }
    outcome.detail = whyItEnded(board_, againstComputer_);
    // The winner leads, so its count is the divisor of both shares and none exceeds 1: 40 pieces
    // to 20 give 1 and 0.5. A draw gives 1 and 1.
    const Side first = winner == Side::None ? Side::Violet : winner;
    for (const Side side : {first, opponentOf(first)})
        outcome.rows.push_back(
            {.tint = tintOf(side),
             .value = std::to_string(board_.count(side)),
             .share = static_cast<float>(board_.count(side)) / static_cast<float>(board_.count(first)),
             .name = nameOf(side, againstComputer_),
             .badge = pieceOf(side)});
    return outcome;
}

Routine HexagonController::gameoverWinScene(Side winner) {
    const ui::Outcome outcome = outcomeFor(winner);
    // The news, and the buttons, face the winner.
    const float facing = winner == Side::None ? 0 : facingOf(winner, againstComputer_);
    co_await seconds(1);
    if (winner == Side::None)
        ui::playEffect("common/draw", ui::jingleVolume);
    view_.celebrate(winner);
    if (winner == Side::None)
        ui::announceToAll(outcome.title, outcome.tint, 3.4f); // A draw is news to both.
    else
        ui::announce(outcome.title, outcome.tint, 3.4f).turned(facing);
    // The sparkles come 0.45, 1.9 and 3.35 s after the announcement, and the panel at 3.8 s.
    for (const float pause : {0.45f, 1.45f, 1.45f}) {
        co_await seconds(pause);
        ui::playEffect("common/sparkle", 0.25f);
    }
    co_await seconds(0.45f);
    // The outcome's sound is played here, which is why the panel is handed the silent form.
    ui::playEffect(outcome.sound, ui::jingleVolume);
    GameOverScene_.show(outcome.silent(), facing);
}

} // namespace thistlecap::hexagon
