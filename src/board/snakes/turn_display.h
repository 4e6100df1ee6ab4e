#pragma once

#include "board/common/die.h"
#include "board/snakes/rules.h"
#include "engine/render/label.h"
#include "ui/readouts.h"

namespace thistlecap::snakes {

/// What lies beside the board: each colour's card, and the die under its arrow and label.
class TurnDisplay : public Component {
public:
    TurnDisplay(int tokens, bool againstComputer);

    board::Die& die;

    /// Colours the die's mat, the arrow and the label, and frames that colour's card.
    void setTurn(Colour colour);

    /// Once the race is over: no one's turn is shown.
    void endTurns();

    /// Shows or hides the arrow, and the line that asks for a roll.
    void showArrow(bool shown);
    void showLabel(bool shown) { hangioyuncu_.object().setShown(shown); }

    /// Writes on each card the block that its token has reached.
    void showSteps(const Race& race);

private:
    bool againstComputer_;
    Drawable& arrowTurn_;
    ui::ScoreChip& hangioyuncu_; // Which player, by the name on their card.
    Ref<Label> prompt_;
    std::vector<Ref<ui::ScoreChip>> cards_;
};

} // namespace thistlecap::snakes
