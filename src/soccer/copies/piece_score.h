#pragma once

#include "soccer/core/match/game_manager.h"
#include "soccer/modes/knockout/piece.h"
#include "ui/readouts.h"
#include "ui/result_panel.h"

// Finger Knockout for two, on a table of the Quorv1 set.
namespace thistlecap::soccer {

/// A piece of player 1, whose loss scores for player 2. It sounds whatever the effects switch says.
class enemymantQuorv1 : public enemymant {
public:
    enemymantQuorv1() : enemymant(2) { obeysSfx = false; }

private:
    void onContactEnter(const Contact&) override {}
};

/// Show score: ends the match when a side has knocked out ten pieces, or the manager has ended it.
class SkorGosterQuorv1 : public Component {
public:
    SkorGosterQuorv1(GlobalGameManager& manager, std::array<Ref<ui::ScoreChip>, 2> chips,
                     ui::ResultPanel& GameOverPanel)
        : manager_(manager), chips_(std::move(chips)), GameOverPanel_(GameOverPanel) {}

private:
    void onStart() override;
    void onFrame() override;

    GlobalGameManager& manager_;
    std::array<Ref<ui::ScoreChip>, 2> chips_;
    ui::ResultPanel& GameOverPanel_;
    bool skoryazdir_ = false; // The result is on its way.
};

} // namespace thistlecap::soccer
