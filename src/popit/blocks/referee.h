#pragma once

#include "party/clock/clock.h"
#include "ui/result_panel.h"

namespace thistlecap::popit_blocks {

/// Shows the first result: the winner's cup, covers over the other areas, and then the panel.
class FinishGamePopitGame3 : public Component {
public:
    /// What lies hidden over a player's area.
    struct Signs {
        Ref<Object> cup;
        Ref<Object> cover;
    };

    FinishGamePopitGame3(party::CountdownClock& clock, ui::ResultPanel& GameOverPanel);

    std::vector<Signs> signs; ///< By player.

    /// A player has cleared their area.
    void declare(int player);

private:
    void finish(int winner, const ui::Outcome& outcome);

    party::CountdownClock& clock_;
    ui::ResultPanel& GameOverPanel_;
};

} // namespace thistlecap::popit_blocks
