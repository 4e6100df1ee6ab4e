/*
 * Decides the game once, by crown or by timeOut, and shows the result later. onFrame looks for a
 * character with five stars; a lone player can also lose to the clock. Both paths set sonucgirdi_,
 * end play for the characters and run sonuctime, which waits for late points before outcome reads
 * the scores.
 */
#include "party/star-launch/referee.h"

#include "party/common/corner_game.h"
#include "ui/effects.h"
#include "ui/sound.h"

#include <algorithm>

namespace thistlecap::star_launch {
namespace {

constexpr float clockDelay = 2;
constexpr float recountDelay = 4;
constexpr float freezeDelay = 4;

} // namespace

Game1ScoreTime::Game1ScoreTime(std::vector<Ref<asilkarakter>> characters, party::CountdownClock& clock,
                               ui::ResultPanel& result)
    : playerlar_(std::move(characters)), clock_(clock), result_(result) {
    clock_.object().hide();
    clock_.timedOut.add([this] { timeOut(); });
}

void Game1ScoreTime::onStart() {
    if (solo())
        after(clockDelay, [this] { clock_.object().show(); });
}

void Game1ScoreTime::onFrame() {
    // The flag is read again for each character, because crown sets it: if two hold five in one
    // frame, the lower player number is crowned and the other has to wait for the recount.
    for (const Ref<asilkarakter>& each : playerlar_)
        if (!sonucgirdi_ && each->score() >= starsToWin)
            crown(*each);
}

void Game1ScoreTime::timeOut() {
    // From here on a fifth star no longer crowns anyone.
    sonucgirdi_ = true;
    run(character(1).EkstraOlmeEfekti());
    ui::announceToAll("Time's up!", ui::plum, recountDelay);
    run(sonuctime(false));
}

void Game1ScoreTime::crown(asilkarakter& winner) {
    sonucgirdi_ = true;
    first_ = winner.player();
    clock_.finish();
    winner.win();
    for (const Ref<asilkarakter>& each : playerlar_)
        if (each != &winner)
            each->Sonolme();
    ui::announceToAll("Five stars!", ui::playerTint(winner.player()), recountDelay - 1);
    run(sonuctime(true));
}

ui::Outcome Game1ScoreTime::outcome(bool inTime) const {
    std::vector<int> scores;
    for (const Ref<asilkarakter>& each : playerlar_)
        scores.push_back(each->score());
    // With more players no clock runs: the game ends when one holds five. Points still on their way then
    // can carry another past them.
    if (!solo()) {
        const ui::Outcome::Count stars{"star", "stars", "Stars collected"};
        return ui::Outcome::highestWinsBecause(scores, stars, [&](int winner) {
            // The crowned player can still be overtaken: 5 loses to a rival on 4 whose bonus
            // brings 7 during the wait.
            return winner == first_ ? stars.firstTo(starsToWin) : "Most stars when the race ended";
        });
    }
    if (inTime)
        return ui::Outcome::solo(true, "Five stars with " + clock_.timeText().text + " left");
    // A star touched just before the time-out can count just after it; the game stays lost.
    if (scores[0] >= starsToWin)
        return ui::Outcome::solo(false, "The last star came too late");
    return ui::Outcome::timeRanOut(scores[0], starsToWin, "stars");
}

/// Points that were on their way at the win still count, and may change the winner.
Routine Game1ScoreTime::sonuctime(bool inTime) {
    co_await seconds(recountDelay);
    if (solo())
        co_await seconds(inTime ? 1 : 2);
    ui::playEffect(inTime ? "common/win" : "common/lose", ui::jingleVolume);
    run(party::showResult(result_, outcome(inTime), freezeDelay));
}

} // namespace thistlecap::star_launch
