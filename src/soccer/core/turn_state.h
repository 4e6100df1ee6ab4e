#pragma once

#include <utility>

namespace thistlecap::soccer {

/// The match managers. They are one implementation, but each keeps a turn state of its own.
enum class Manager {
    GlobalGameManager,
    GlobalGameManagerGame1,
    GlobalGameManagerGame2,
    GlobalGameManagerGame3,
    GlobalGameManager1,
    GlobalGameManager2,
    GlobalGameManagerQuorv1,
    GlobalGameManager1Quorv1,
    GlobalGameManagerS1,
    GlobalGameManagerS1Quorv1,
    GameManagerSBallChallage1,
};

/// What one side has done in a match.
struct Tally {
    static constexpr float hardestPass = 24; ///< A stronger flick is a shot.

    int goals = 0;
    int shoots = 0;
    int passes = 0;
    int shootToGate = 0; ///< How many of its shots brought the ball near the other goal.

    // Its last flick, which may yet prove a shot on goal until the turn passes.
    bool flickInPlay = false;
    bool passInPlay = false; ///< It was counted as a pass.

    void countFlick(float power) {
        passInPlay = power <= hardestPass;
        ++(passInPlay ? passes : shoots);
        flickInPlay = true;
    }
    /// The flick in play brought the ball near the other goal, or into it: a shot on goal, however gentle,
    /// so that the card adds up. Only the first call for a flick counts.
    void countShotOnGoal() {
        if (!std::exchange(flickInPlay, false))
            return;
        ++shootToGate;
        if (std::exchange(passInPlay, false)) {
            --passes;
            ++shoots;
        }
    }
};

/// Whose turn it is and how the match stands. It outlives scenes: only a new manager resets it.
struct TurnState {
    int gameMode = 0; ///< 0 against the CPU, 1 between people.
    bool isPenaltyKick = false;

    int round = 1;                 ///< The player who gets the turn at the next turn change.
    int whosTurn = 0;              ///< The player who has it now; 0 before the first.
    bool canShoot = false;         ///< A person may flick. The first flick of a turn clears it.
    bool opponentCanShoot = false; ///< The CPU may start its flick.
    bool deydi = false;            ///< An aim is showing.

    bool shootHappened = false; ///< A flick is playing out.
    bool goalHappened = false;  ///< A goal is being celebrated.
    bool gameIsFinished = false;

    Tally player;   ///< Player 1's.
    Tally opponent; ///< Player 2's, or the CPU's.

    bool againstCpu() const { return gameMode == 0; }
    bool playersTurn() const { return whosTurn == 1; }
    bool opponentsTurn() const { return whosTurn == 2; }
    /// Whether a player has the turn, and neither a goal nor the end has stopped play.
    bool mayPlay(int number) const;

    /// The tally of side 1 or 2.
    Tally& tallyOf(int side) { return side == 1 ? player : opponent; }
    const Tally& tallyOf(int side) const { return side == 1 ? player : opponent; }
    /// Counts a person's flick as a shot or a pass: against the CPU for player 1, else for its owner.
    void countFlick(int owner, float power);
};

/// The turn state of a manager, whether or not one is in the scene.
TurnState& turnState(Manager manager = Manager::GlobalGameManager);

} // namespace thistlecap::soccer
