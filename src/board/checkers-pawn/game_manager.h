#pragma once

#include "board/checkers-pawn/move_controller.h"
#include "ui/result_panel.h"

namespace thistlecap::pawn_checkers {

/// Why a game that has ended ended, in a sentence: "Blue has no pieces left.", or who cannot move.
std::string whyItEnded(const Match& match);
/// The result panel's account of a game that has ended.
ui::Outcome outcomeOf(const Match& match);

/// Keeps each side's card up to date, and opens the result. Its object lies at the centre of a canvas.
class GameManager : public Component {
public:
    GameManager(MoveController& moves, ui::ResultPanel& result);

private:
    struct Card {
        PlayerPosition side;
        Ref<Label> count;
        Ref<Label> status;
    };
    void addCard(PlayerPosition side, Vec2 place);
    bool isToMove(PlayerPosition side) const { return !match_.ending() && match_.turn() == side; }
    void refresh();
    /// Final scene: opens the result after a moment.
    Routine sonsahne();

    const Match& match_;
    ui::ResultPanel& result_;
    std::vector<Card> cards_;
};

} // namespace thistlecap::pawn_checkers
