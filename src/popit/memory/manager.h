#pragma once

#include "party/clock/clock.h"
#include "popit/memory/card.h"
#include "ui/readouts.h"
#include "ui/result_panel.h"

namespace thistlecap::memory_cards {

/// What the manager plays with and writes on.
struct Table {
    std::vector<Ref<Card>> cards;
    std::vector<Ref<ui::ScoreChip>> chips; ///< One for each player; none for a lone one.
    Ref<party::CountdownClock> clock;      ///< Only for a lone player.
    Ref<Label> matchText;
    Ref<Label> stepText;
};

/// Compares the open cards, keeps the scores and the turn, and ends the game.
class GameManagerS2S : public Component {
public:
    GameManagerS2S(Table table, ui::ResultPanel& result);

    /// Turns a card, but never a third one face up.
    void press(Card& card);
    /// The player on turn, from 1.
    int playerOnTurn() const { return sirakimde_ + 1; }
    const std::vector<int>& scores() const { return scores_; }
    /// True once every pair is found: then it is no one's turn.
    bool finished() const { return matches_ == 0; }

private:
    void onStart() override;
    void onFrame() override;
    bool solo() const { return scores_.size() == 1; }
    std::vector<Card*> faceUp() const;
    void cardComparison(Card& first, Card& second);
    void scorePair(Card& first, Card& second);
    void showStanding();
    Routine finish();
    Routine celebrate();
    Routine timerloserefekt();
    void showLoss();
    void showResult(const ui::Outcome& outcome);

    Table table_;
    ui::ResultPanel& result_;
    std::vector<int> scores_;
    int sirakimde_ = 0; // Whose turn it is, from 0.
    int matches_ = pairCount;
    int steps_ = 0;
    bool timeRanOut_ = false; // A lone player's time ran out before the last pair.
    int pairsInTime_ = 0;     // Those found by then.
};

} // namespace thistlecap::memory_cards
