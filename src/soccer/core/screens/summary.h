#pragma once

#include "soccer/core/match/game_manager.h"

namespace thistlecap::soccer {

/// The statistics of a match as they stand when it is made: badges and goals over a table of shots,
/// passes and shots on goal, and below them a win's prize. It hangs down from its object, on a cream card.
class GameSummaryManager : public Component {
public:
    static constexpr float prizeRoom = 44; ///< What the prize adds to the height of the card.

    explicit GameSummaryManager(const GlobalGameManager& manager);

private:
    void addTeam(const GlobalGameManager& manager, int side);
    void addRow(const char* caption, int left, int right, float y);
};

} // namespace thistlecap::soccer
