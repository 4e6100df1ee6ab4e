#pragma once

#include "soccer/core/match/game_manager.h"
#include "soccer/modes/knockout/piece.h"
#include "ui/result_panel.h"

namespace thistlecap::soccer {

/// Show score: the referee of Finger Knockout, which decides when the game is over and shows how it ended.
class SkorGoster1 : public Component {
public:
    SkorGoster1(GlobalGameManager& manager, ui::ResultPanel& GameOverPanel)
        : manager_(manager), GameOverPanel_(GameOverPanel) {}

    Ref<enemymant> p1asil; ///< A lone player's own piece.

    /// With one or two players the rival pieces that each has knocked out; with more, the pieces that each
    /// has left.
    std::vector<int> scores() const;

private:
    void onStart() override;
    void onFrame() override;
    bool decidedByPieces() const;
    Routine soloWin();
    Routine soloLoss();
    Routine matchEnd();
    void showResult(const ui::Outcome& outcome);
    void timestop();

    GlobalGameManager& manager_;
    ui::ResultPanel& GameOverPanel_;
    bool skoryazdir_ = false; // An ending has begun.
};

} // namespace thistlecap::soccer
