#pragma once

#include "party/clock/clock.h"
#include "popit/common/stations.h"
#include "popit/race/wheel.h"
#include "ui/result_panel.h"

namespace thistlecap::popit_race {

/// The referee. Of several players the first to finish their wheel wins; one player must finish every wheel
/// before the clock runs out. Its object is the canvas that the wheels lie on.
class PopitFinal : public Component {
public:
    /// `clock` is null for several players, who have one wheel each.
    PopitFinal(std::vector<Ref<Wheel>> wheels, party::CountdownClock* clock, ui::ResultPanel& GameOverMenu);

private:
    void onFrame() override;
    void judgeRace();
    void judgeSolo();
    void close();
    void celebrate(Wheel& wheel);
    Routine finishzamani(ui::Outcome outcome);
    Routine finishzamaniTimer(ui::Outcome outcome);
    Routine finishzamaniFinalShining();
    void showResult(const ui::Outcome& outcome);

    std::vector<Ref<Wheel>> wheels_;
    party::CountdownClock* clock_;
    ui::ResultPanel& GameOverMenu_;
    int completed_ = 0;      // One player's wheels that have been cheered.
    bool finaloldu_ = false; // The result stands.
};

} // namespace thistlecap::popit_race
