/*
 * Watches the boards frame by frame and ends the game once, when the clock has run out or a board
 * is cleared. Both endings first stop the boards, then run a routine that shows the effects, waits
 * and opens the result panel. The sounds of a win go through stored keys: the referee sets them,
 * and WinTime finds them in its own frames and plays them.
 */
#include "popit/dice/referee.h"

#include "engine/store/store.h"
#include "popit/common/stations.h"
#include "popit/dice/keys.h"
#include "ui/sound.h"

#include <fmt/core.h>

namespace thistlecap::popit_dice {
namespace {

constexpr Color lostGrey = rgb(0x3D3D3D);

} // namespace

Referee::Referee(std::vector<Ref<PopitObje>> boards, party::CountdownClock* clock,
                 ui::ResultPanel& GameOverPanel)
    : boards_(std::move(boards)), clock_(clock), GameOverPanel_(GameOverPanel) {}

void Referee::onStart() {
    // A 1 left over from an earlier game would make WinTime play the glitter right at the start.
    store().set(gameOverKey, 0);
    store().set(glitterKey, 0);
    if (clock_) {
        clock_->object().hide();
        after(2, [this] { clock_->object().show(); });
    }
}

void Referee::onFrame() {
    if (decided_)
        return;
    // Comes before the look at the boards, so clearing the board in the very frame in which time
    // runs out still loses.
    if (clock_ && clock_->finished()) {
        stopBoards();
        run(LoseEfet());
        return;
    }
    // Boards that are cleared in the same frame tie. Every pop of this frame has landed by now.
    std::vector<int> winners;
    for (int player = 1; player <= std::ssize(boards_); ++player)
        if (boards_[player - 1]->cleared())
            winners.push_back(player);
    if (winners.empty())
        return;
    stopBoards();
    run(GameOver(std::move(winners)));
}

void Referee::stopBoards() {
    decided_ = true;
    for (const Ref<PopitObje>& board : boards_)
        board->stop();
}

Routine Referee::LoseEfet() {
    boards_.front()->sheet.shadeTo(lostGrey, 1);
    popit::addVerdict(object(), GameOverPanel_, "Time's up!", ui::thistle,
                      boards_.front()->sheet.object().position());
    ui::playEffect("common/lose", ui::jingleVolume);
    co_await seconds(3);
    GameOverPanel_.show(
        ui::Outcome::timeRanOut(boards_.front()->pops(), bubblesPerBoard, "bubbles popped").silent());
}

// Takes the list by value because the routine outlives the call in onFrame() that made it. A
// reference would dangle after the wait.
Routine Referee::GameOver(std::vector<int> winners) {
    if (clock_)
        clock_->finish();
    store().set(gameOverKey, 1);
    store().set(glitterKey, 1);
    for (const int winner : winners) {
        Sheet& sheet = boards_[winner - 1]->sheet;
        sheet.shadeTo(white, 0.1f);
        tween::punchScale(sheet.object(), Vec3(0.08f), 1.5f, 4);
        popit::showerWithStars(object(), sheet.object().position(), 260 * sheet.object().scale().x);
    }

    // Red's banner goes up a while before the panel. Those of the others would come with it, which takes
    // their place.
    const bool redAlone = winners.back() == 1;
    // The list ascends, so its front is 1 when red is among the winners, and its back is 1 only
    // when red won alone. Winners 1 and 3 give red a tie banner and a wait of 2 s; winner 2 alone
    // gives no banner and the same wait.
    if (winners.front() == 1)
        showBanner(!redAlone);
    co_await seconds(redAlone ? 3 : 2);
    GameOverPanel_.show((clock_ ? ui::Outcome::solo(true, tally()) : raceOutcome(winners)).silent());
    // The panel itself is silent, as this key has WinTime play the sound of the result.
    store().set(resultSoundKey, 1);
}

void Referee::showBanner(bool tie) {
    const Vec2 place = boards_.front()->sheet.object().position();
    if (clock_)
        popit::addVerdict(object(), GameOverPanel_, "All popped!", ui::green, place);
    else
        popit::addWinnersVerdict(object(), GameOverPanel_,
                                 popit::stationsFor(static_cast<int>(boards_.size())).front(), place, tie);
}

std::string Referee::tally() const {
    return fmt::format("{} of {} bubbles", boards_.front()->pops(), bubblesPerBoard);
}

ui::Outcome Referee::raceOutcome(const std::vector<int>& winners) const {
    std::vector<int> scores;
    for (const Ref<PopitObje>& board : boards_)
        scores.push_back(board->pops());
    // Only the boards that were cleared have popped them all.
    ui::Outcome outcome =
        ui::Outcome::highestWins(scores, {"bubble", "bubbles", "Bubbles popped on each board"});
    // A tie keeps the detail that highestWins wrote and adds to it; a single winner's replaces it.
    outcome.detail = winners.size() > 1
                         ? outcome.detail + ", cleared at once."
                         : fmt::format("{} cleared their board first.", ui::playerName(winners.front()));
    return outcome;
}

void WinTime::onStart() {
    store().set(resultSoundKey, 0);
}

void WinTime::onFrame() {
    // Setting the key back makes the sound play once per request. The glitter's key stays at 1
    // instead, so a flag stops the repeats; it is tested second, and so is not raised before the
    // key asks.
    if (store().getInt(resultSoundKey) == 1) {
        store().set(resultSoundKey, 0);
        ui::playEffect("common/win", ui::jingleVolume);
    }
    if (store().getInt(glitterKey) == 1 && !std::exchange(pariltiCal_, true))
        ui::playEffect("common/sparkle", 0.5f);
}

} // namespace thistlecap::popit_dice
