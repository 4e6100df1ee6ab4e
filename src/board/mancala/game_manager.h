#pragma once

#include "board/mancala/board.h"
#include "board/mancala/interface.h"

namespace thistlecap::mancala {

/// Runs a game: the turns, their timer and the computer's moves. In the tutorial it only shakes stones.
class GameManager : public Component {
public:
    enum class GameState {
        TURN_START,     ///< Waits for a pit to be chosen.
        MOVE_STONES,    ///< Stones are on their way.
        CAPTURE_STONES, ///< Waits for a tap on the pit that was won.
        END
    };

    GameManager(const GameConfiguration& configuration, Board& board, GameInterfaceManager& interface)
        : configuration_(configuration), board_(board), interface_(interface) {}

    GameState state() const { return state_; }
    Turn turn() const { return turn_; }

    /// True if a person may sow this slot now.
    bool CanSelectSlot(int slot) const;

    /// A person's tap. One that is not allowed shakes the slot's stones.
    void OnSlotClick(int slot);

private:
    void onStart() override;
    void onFrame() override;

    bool computersTurn() const {
        return configuration_.gameMode == GameMode::AGAINST_AI && turn_ == Turn::PLAYER_2;
    }
    Routine layStones();
    void beginTurn();

    /// Takes no more taps, and gives the computer its moment to think.
    Routine beginMove();
    Routine MovingStonesCR(int pit);
    void offerCapture();
    Routine CaptureStonesCR();
    void CheckEndCondition();
    void end(Turn winner, Turn stopped, bool byTime);

    const GameConfiguration& configuration_;
    Board& board_;
    GameInterfaceManager& interface_;

    GameState state_ = GameState::TURN_START;
    Turn turn_ = Turn::NONE; // Nobody's, until the stones are laid.
    int lastSlot_ = 0;
    float turnDelay_ = 1; // The share of the turn's time that is left.
};

} // namespace thistlecap::mancala
