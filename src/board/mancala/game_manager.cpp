/*
 * Drives a game as a state machine fed by frames, taps and routines. A turn opens in beginTurn,
 * goes through MovingStonesCR, may stop for a capture, and reaches CheckEndCondition, which ends
 * the game or opens the next turn. The computer follows the same path as a person, but its
 * routines are started here and not by a tap. The clock runs only in the two waiting states.
 */
#include "board/mancala/game_manager.h"

#include "engine/core/random.h"
#include "engine/scene/game_time.h"

namespace thistlecap::mancala {
namespace {

// Slows the clock: a turnTime of 30 lasts 30 / 0.8 = 37.5 seconds.
constexpr float timerPace = 0.8f;

} // namespace

void GameManager::onStart() {
    // No turn begins, so turn_ stays NONE. That player owns no slot, so CanSelectSlot is false and
    // a tap just shakes the stones.
    if (configuration_.gameMode == GameMode::TUTORIAL)
        return setEnabled(false);
    interface_.SetPlayer(Turn::PLAYER_1);
    run(layStones());
}

Routine GameManager::layStones() {
    co_await board_.InitializeStonesCR();
    turn_ = Turn::PLAYER_1;
    beginTurn();
}

void GameManager::onFrame() {
    if (state_ != GameState::TURN_START && state_ != GameState::CAPTURE_STONES)
        return;
    turnDelay_ -= timerPace * gameTime().delta / static_cast<float>(configuration_.turnTime);
    interface_.UpdateTimer(turn_, turnDelay_);
    if (turnDelay_ <= 0)
        end(opponentOf(turn_), turn_, true);
}

bool GameManager::CanSelectSlot(int slot) const {
    return !computersTurn() && std::ranges::count(playablePits(board_.counts(), turn_), slot) > 0;
}

void GameManager::OnSlotClick(int slot) {
    if (state_ == GameState::MOVE_STONES || state_ == GameState::END)
        return;
    if (state_ == GameState::TURN_START && CanSelectSlot(slot))
        run(MovingStonesCR(slot));
    else if (state_ == GameState::CAPTURE_STONES && slot == GetOppositeSlotNum(lastSlot_))
        run(CaptureStonesCR());
    else
        board_.GetSlot(slot).ShakeStones();
}

void GameManager::beginTurn() {
    state_ = GameState::TURN_START;
    turnDelay_ = 1;
    if (!computersTurn())
        return board_.light(playablePits(board_.counts(), turn_));
    // The list cannot be empty here: CheckEndCondition ends the game as soon as a row is, before a
    // new turn begins.
    const int pit = rng().pick(candidatePits(board_.counts(), configuration_.aiLevel));
    board_.light({pit});
    run(MovingStonesCR(pit));
}

Routine GameManager::beginMove() {
    // Set before the pause, so that the clock and the taps are already stopped while the computer
    // waits with its pit lit.
    state_ = GameState::MOVE_STONES;
    if (computersTurn())
        co_await seconds(static_cast<float>(rng().between(1, 2)));
    board_.light({});
    for (int slot = 0; slot < slotCount; ++slot)
        board_.GetSlot(slot).outline(false);
}

Routine GameManager::MovingStonesCR(int pit) {
    co_await beginMove();
    // Worked out before sow empties the pit. A playable pit holds at least one stone, so
    // slots.back() exists.
    const std::vector<int> slots = sowing(pit, board_.GetSlot(pit).stones());
    board_.showGains(slots);
    co_await board_.sow(pit, slots);
    lastSlot_ = slots.back();
    if (offersCapture(board_.counts(), turn_, lastSlot_))
        offerCapture();
    else
        CheckEndCondition();
}

void GameManager::offerCapture() {
    const int prize = GetOppositeSlotNum(lastSlot_);
    interface_.ShowMessage(computersTurn() ? "The other player got your stones"
                                           : "You can get the other player stones");
    state_ = GameState::CAPTURE_STONES;
    // The capture gets a full clock of its own, and letting it run out loses the game.
    turnDelay_ = 1;
    board_.GetSlot(prize).outline(true);
    board_.light({prize});
    if (computersTurn())
        run(CaptureStonesCR());
}

Routine GameManager::CaptureStonesCR() {
    co_await beginMove();
    // Begins with the pit that was won; Board::capture then finds the pit of the last stone as its
    // opposite.
    co_await board_.capture(GetOppositeSlotNum(lastSlot_), storeOf(turn_));
    CheckEndCondition();
}

void GameManager::CheckEndCondition() {
    const Counts counts = board_.counts();
    const int p1Score = counts[storeOf(Turn::PLAYER_1)];
    const int p2Score = counts[storeOf(Turn::PLAYER_2)];
    interface_.UpdateScore(p1Score, p2Score);
    if (isOver(counts)) {
        const Turn leader = p1Score > p2Score ? Turn::PLAYER_1 : Turn::PLAYER_2;
        // If both rows are empty, player 1 is the one named.
        const Turn emptied = playablePits(counts, Turn::PLAYER_1).empty() ? Turn::PLAYER_1 : Turn::PLAYER_2;
        return end(p1Score == p2Score ? Turn::NONE : leader, emptied, false);
    }
    // Only a sowing that ends in the mover's own store keeps the turn. After a capture lastSlot_
    // is still a pit, so the turn passes.
    if (lastSlot_ != storeOf(turn_)) {
        turn_ = opponentOf(turn_);
        interface_.SetPlayer(turn_);
    } else if (!computersTurn()) {
        interface_.ShowMessage("You can play again");
    }
    beginTurn();
}

void GameManager::end(Turn winner, Turn stopped, bool byTime) {
    state_ = GameState::END;
    board_.light({});
    interface_.ShowEndGamePanel(winner, stopped, byTime);
}

} // namespace thistlecap::mancala
