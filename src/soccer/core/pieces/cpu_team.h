#pragma once

#include "soccer/core/match/game_manager.h"
#include "soccer/core/pieces/squad.h"

namespace thistlecap::soccer {

/// The CPU: places its team, and flicks one of its discs at the ball on each of its turns.
class OpponentAI : public Component {
public:
    explicit OpponentAI(GlobalGameManager& manager) : manager_(manager) {}

    Squad myTeam;
    float discSize = 1; ///< Scales how far beside the ball's centre it aims.

    /// Sends its team back, after a goal or a penalty.
    void regroup();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void lineUp(int formation, float speed);
    Routine thinkAndShoot();
    void shoot();

    Ref<GlobalGameManager> manager_;
};

/// A disc of the CPU: rings itself on the CPU's turn, and sounds when it meets the ball.
class OpponentUnitController : public Component {
public:
    OpponentUnitController(GlobalGameManager& manager, Object& selectionCircle)
        : manager_(manager), selectionCircle_(selectionCircle) {}

private:
    void onFrame() override;
    void onContactEnter(const Contact& contact) override;

    Ref<GlobalGameManager> manager_;
    Ref<Object> selectionCircle_;
};

} // namespace thistlecap::soccer
