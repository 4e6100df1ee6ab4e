#pragma once

#include "party/clock/clock.h"
#include "popit/blocks/area.h"
#include "ui/result_panel.h"

namespace thistlecap::popit_blocks {

/// Shows the first result: the winner's cup, covers over the other areas, and then the panel.
class FinishGamePopitGame3 : public Component {
public:
    /// A player's area, and what lies hidden over it.
    struct Signs {
        Ref<const SahneKontrol> area;
        Ref<Object> cup; ///< On the frame round the area.
        Ref<Object> cover;
    };

    FinishGamePopitGame3(party::CountdownClock& clock, ui::ResultPanel& GameOverPanel);

    std::vector<Signs> signs; ///< By player.

    /// A player has cleared their area.
    void declare(int player);

private:
    /// `winner` is 0 if time ran out.
    void finish(int winner, const ui::Outcome& outcome);

    party::CountdownClock& clock_;
    ui::ResultPanel& GameOverPanel_;
};

} // namespace thistlecap::popit_blocks
