#pragma once

#include "soccer/core/match/game_manager.h"

namespace thistlecap::soccer {

/// Ticks and flashes when a turn, or the match, is running out of time.
class TimeWarnings : public Component {
public:
    explicit TimeWarnings(GlobalGameManager& manager) : manager_(manager) {}

    /// Whether the clock, or a player's time bar, is to show red now.
    bool clockRed() const { return clockRed_; }
    bool barRed(int player) const { return barWarnings_.at(player - 1).running(); }

private:
    void onFrame() override;
    /// The last ten seconds.
    Routine sontimer();
    /// The last three seconds of a turn.
    Routine time3saniye();

    Ref<GlobalGameManager> manager_;
    std::array<RoutineHandle, 4> barWarnings_;
    bool sonTime_ = false; // The last ten seconds have begun.
    bool clockRed_ = false;
};

} // namespace thistlecap::soccer
