#pragma once

#include "board/snakes/token.h"
#include "board/snakes/turn_display.h"
#include "ui/result_panel.h"

namespace thistlecap::snakes {

/// Runs a race, from roll to roll. Against the computer, the person is red and the computer green.
class SnakeLadderScript : public Component {
public:
    SnakeLadderScript(std::vector<Ref<Token>> tokens, bool againstComputer, TurnDisplay& display,
                      ui::ResultPanel& result);

    const Race& race() const { return race_; }

private:
    void onStart() override { InitializeDice(false); }

    void RollDiceMethod();
    Routine DiceShiftRoutine(int roll);
    void finish(Colour colour);

    /// Ends a turn, and begins the next or shows the result.
    void InitializeDice(bool rollsAgain);
    void arrangeTokens();
    ui::Outcome outcome() const;

    std::vector<Ref<Token>> tokens_;
    bool againstComputer_;
    TurnDisplay& display_;
    ui::ResultPanel& result_;
    Race race_;
};

} // namespace thistlecap::snakes
