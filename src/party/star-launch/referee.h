#pragma once

#include "party/clock/clock.h"
#include "party/star-launch/character.h"
#include "ui/result_panel.h"

namespace thistlecap::star_launch {

/// The referee: starts a lone player's clock, watches for five stars or the time-out, and shows the result.
class Game1ScoreTime : public Component {
public:
    /// `clock` is hidden until a one-player game starts it.
    Game1ScoreTime(std::vector<Ref<asilkarakter>> characters, party::CountdownClock& clock,
                   ui::ResultPanel& result);

    /// The character of a player who takes part.
    asilkarakter& character(int player) const { return *playerlar_.at(player - 1); }

private:
    void onStart() override;
    void onFrame() override;
    bool solo() const { return playerlar_.size() == 1; }
    void timeOut();
    void crown(asilkarakter& winner);
    ui::Outcome outcome(bool inTime) const;
    Routine sonuctime(bool inTime);

    std::vector<Ref<asilkarakter>> playerlar_;
    party::CountdownClock& clock_;
    ui::ResultPanel& result_;
    bool sonucgirdi_ = false; // The game is decided.
    int first_ = 0;           // Who reached five stars first.
};

} // namespace thistlecap::star_launch
