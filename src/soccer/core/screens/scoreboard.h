#pragma once

#include "soccer/core/match/game_manager.h"
#include "soccer/core/match/penalty_rounds.h"
#include "soccer/core/match/time_warnings.h"
#include "ui/readouts.h"

namespace thistlecap::soccer {

/// The names, goals and clock above the table, with a time bar for each side or, during penalties, a row
/// of lights. It lies on the manager's object, and builds itself under `parent`.
class Scoreboard : public Component {
public:
    Scoreboard(GlobalGameManager& manager, TimeWarnings& warnings, Object& parent);

    /// The plate of the clock.
    Object& clockPlate() const { return *clock_->object().parent(); }

private:
    struct Side {
        Ref<ui::ScoreChip> goals;
        Ref<ui::Bar> timeBar;
    };

    Side addSide(Object& parent, int side) const;
    void onLateFrame() override;

    Ref<GlobalGameManager> manager_;
    Ref<TimeWarnings> warnings_;
    Ref<Label> clock_;
    std::array<Side, 2> sides_;
};

/// The name of side 1 or 2 in a match.
std::string nameOfSide(const GlobalGameManager& manager, int side);

} // namespace thistlecap::soccer
