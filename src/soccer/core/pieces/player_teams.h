#pragma once

#include "soccer/core/match/game_manager.h"
#include "soccer/core/pieces/squad.h"

namespace thistlecap::soccer {

/// Dresses the teams that people play, and sends them to their places.
class PlayerAI : public Component {
public:
    explicit PlayerAI(GlobalGameManager& manager) : manager_(manager) {}

    Squad playerTeam;
    Squad player2Team; ///< Empty against the CPU.

    /// Sends them back to their places, after a goal or a penalty.
    void regroup() { lineUp(Squad::regroupSpeed); }

private:
    void onStart() override;
    void lineUp(float speed);
    int formationOf(int player) const;

    Ref<GlobalGameManager> manager_;
};

} // namespace thistlecap::soccer
