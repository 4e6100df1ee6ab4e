#pragma once

#include "party/ball-pop/scoreboard.h"
#include "party/clock/clock.h"
#include "ui/result_panel.h"

namespace thistlecap::ball_pop {

/// Winning time: ends the game when the clock runs out or one player reaches the target.
class KazanmaTime : public Component {
public:
    KazanmaTime(Scoreboard& board, party::CountdownClock& clock, ui::ResultPanel& winscreen);

private:
    void onStart() override { board_.reset(); }
    void onFrame() override;
    void onDestroy() override { GameReset(); }

    /// Leaves nothing behind that could end the next game.
    void GameReset();
    Routine sonuctime(ui::Outcome outcome, bool reachedTarget);
    Routine popWhatIsLeft();

    Scoreboard& board_;
    party::CountdownClock& clock_;
    ui::ResultPanel& winscreen_;
    bool OyunBitti_ = false;
};

} // namespace thistlecap::ball_pop
