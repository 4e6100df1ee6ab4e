/*
 * Turns a claim from a full tray, or a clock that runs out, into one result on the panel. Trays
 * enrol as they are built, in player order, so player n sits at index n - 1. Both ways of ending
 * store the frame number, which then turns away claims from later frames. The winner's result
 * waits some seconds, while a timeout shows at once.
 */
#include "popit/match-pairs/result.h"

#include "popit/match-pairs/tray.h"

#include <fmt/core.h>

namespace thistlecap::match_pairs {

MatchScore::MatchScore(ui::ResultPanel& panel, party::CountdownClock* clock, Object& ortaisik)
    : GameOverPanel_(panel), clock_(clock), ortaisik_(ortaisik) {
    if (clock)
        clock->timedOut.add(*this, [this] { timeOut(); });
}

/// The board stands still until the scene's canvas, or the clock, starts.
void MatchScore::onCreate() {
    gameTime().scale = 0;
}

bool MatchScore::claimWin(int player) {
    if (!decidedInFrame_) {
        decidedInFrame_ = gameTime().frameCount;
        // The routine waits before it reads the winner, so a second claim in this frame can still
        // replace the number stored below.
        run(announceWinner());
    } else if (kazananoyuncu_ == 0 || decidedInFrame_ != gameTime().frameCount) {
        // After a timeout no winner is set, so even a claim in that same frame ends here.
        return false;
    }
    kazananoyuncu_ = player;
    return true;
}

void MatchScore::markLosers() {
    for (int player = 1; player <= std::ssize(trays_); ++player)
        if (player != kazananoyuncu_)
            trays_[player - 1]->markAsLoser();
}

Routine MatchScore::announceWinner() {
    if (clock_)
        clock_->finish();
    co_await seconds(3.5f);
    std::vector<int> scores;
    for (const P1MatchId* tray : trays_)
        scores.push_back(tray->scoresayi());
    if (clock_) {
        show(ui::Outcome::solo(true, fmt::format("{:.1f} seconds to spare", clock_->secondsLeft())));
    } else {
        ui::Outcome outcome = ui::Outcome::win(kazananoyuncu_, scores);
        outcome.detail =
            fmt::format("{} found all {} pairs first.", ui::playerName(kazananoyuncu_), pairsToWin);
        outcome.caption = "Pairs found";
        show(outcome);
    }
    co_await seconds(3.75f);
    gameTime().scale = 0;
}

void MatchScore::timeOut() {
    decidedInFrame_ = gameTime().frameCount;
    show(ui::Outcome::solo(false,
                           fmt::format("Time ran out: {} of {} pairs", trays_[0]->scoresayi(), pairsToWin)));
}

void MatchScore::show(const ui::Outcome& outcome) {
    ortaisik_.hide();
    GameOverPanel_.show(outcome);
}

} // namespace thistlecap::match_pairs
