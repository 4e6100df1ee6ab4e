/*
 * Watches the wheels frame by frame until there is a result. With a clock it judges one player
 * over all the wheels, and without one it judges a race. Either way close() comes first, then the
 * wheels and verdicts show the end, and a routine waits before it opens the result panel. A solo
 * win or a decided race stores wonKey, while running out of time leaves it at the 0 set by the
 * constructor.
 */
#include "popit/race/referee.h"

#include "engine/store/store.h"
#include "popit/race/keys.h"
#include "ui/sound.h"

#include <fmt/core.h>

namespace thistlecap::popit_race {
namespace {

constexpr float volume = 0.3f;

} // namespace

PopitFinal::PopitFinal(std::vector<Ref<Wheel>> wheels, party::CountdownClock* clock,
                       ui::ResultPanel& GameOverMenu)
    : wheels_(std::move(wheels)), clock_(clock), GameOverMenu_(GameOverMenu) {
    store().set(wonKey, 0);
}

void PopitFinal::onFrame() {
    if (finaloldu_)
        return;
    if (clock_)
        judgeSolo();
    else
        judgeRace();
}

void PopitFinal::judgeRace() {
    const auto first = std::ranges::find_if(wheels_, [](const auto& wheel) { return wheel->finished(); });
    if (first == wheels_.end())
        return;
    // Comes before the counts are read and the routine starts: onFrame goes on during the wait and
    // would judge the race again.
    close();
    // Wheels finished in the same frame tie. Every pop of this frame has landed by now.
    const bool tie = std::ranges::count_if(wheels_, [](const auto& wheel) { return wheel->finished(); }) > 1;
    std::vector<int> pops;
    std::vector<int> left;
    for (const popit::Station& station : popit::stationsFor(static_cast<int>(wheels_.size()))) {
        // Looked up by player number, while the wheels were added in the order of the stations.
        // The two agree only as long as the stations run from player 1 upwards.
        Wheel& wheel = *wheels_[station.player - 1];
        pops.push_back(wheel.pops());
        left.push_back(wheel.remaining());
        if (wheel.finished()) {
            celebrate(wheel);
            popit::addWinnersVerdict(object(), GameOverMenu_, station,
                                     station.place({0, station.area.size.y / 2 - 90}), tie);
        } else {
            wheel.showLost();
        }
    }
    // The position in wheels_ plus one is the player: index 2 is player 3. A tie has no single
    // winner, so 0 goes to the rows instead.
    const int winner = static_cast<int>(first - wheels_.begin()) + 1;
    ui::Outcome outcome = ui::Outcome::highestWins(pops, {"pop", "pops"});
    // The rows count down as the hubs do.
    outcome.rows = ui::Outcome::fewestFirst(left, tie ? 0 : winner);
    outcome.detail = tie ? outcome.detail + ", made in the same moment."
                         : fmt::format("{} popped all {} first.", ui::playerName(winner), (*first)->pops());
    outcome.caption = "Bubbles left on each wheel";
    run(finishzamani(std::move(outcome)));
}

void PopitFinal::judgeSolo() {
    const auto completed =
        std::ranges::count_if(wheels_, [](const auto& wheel) { return wheel->finished(); });
    // Goes on only when another wheel is complete or time is up; otherwise the cheers below would
    // restart in every frame.
    if (completed == completed_ && !clock_->finished())
        return;
    completed_ = static_cast<int>(completed);

    // The wheels that were finished earlier join in each time.
    int pops = 0;
    for (std::size_t index = 0; index < wheels_.size(); ++index) {
        pops += wheels_[index]->pops();
        if (wheels_[index]->finished()) {
            wheels_[index]->showCompleted();
            ui::playEffect(index % 2 == 0 ? "common/star" : "common/correct", volume);
        }
    }
    if (completed > 0)
        ui::playEffect("common/whoosh", 0.75f); // Once for all of them: copies in step would clip.

    // Holds because a lone player's wheels are built with one pop for each bubble.
    const int goal = static_cast<int>(wheels_.size()) * bubblesPerWheel;
    // Tested before the clock, so the last bubble still wins in the frame in which time runs out.
    if (completed == std::ssize(wheels_)) {
        close();
        clock_->finish();
        for (const Ref<Wheel>& wheel : wheels_)
            celebrate(*wheel);
        popit::addVerdict(object(), GameOverMenu_, "All popped!", ui::green, {0, 0});
        run(finishzamani(ui::Outcome::solo(true, fmt::format("{} of {} bubbles", pops, goal))));
    } else if (clock_->finished()) {
        close();
        // Finished wheels darken too, since the game as a whole is lost.
        for (const Ref<Wheel>& wheel : wheels_)
            wheel->showLost();
        run(finishzamaniTimer(ui::Outcome::timeRanOut(pops, goal, "bubbles popped")));
    }
}

void PopitFinal::close() {
    finaloldu_ = true;
    for (const Ref<Wheel>& wheel : wheels_)
        wheel->stopPlay();
}

void PopitFinal::celebrate(Wheel& wheel) {
    wheel.showWon();
    // The radius is unscaled, so the wheel's scale is applied here: at 1.66 the shower reaches
    // 1.66 times as far.
    popit::showerWithStars(object(), wheel.object().position(), Wheel::radius * wheel.object().scale().x);
}

// The outcome is taken by value because the routine outlives its caller; a reference to the
// caller's temporary would dangle after the first wait.
Routine PopitFinal::finishzamani(ui::Outcome outcome) {
    store().set(wonKey, 1);
    ui::playEffect("common/climb", volume);
    // Runs alongside the wait: its sounds come at 1.25, 1.5 and 2 seconds, well before the panel
    // at 5.
    run(finishzamaniFinalShining());
    co_await seconds(5);
    showResult(outcome);
}

Routine PopitFinal::finishzamaniTimer(ui::Outcome outcome) {
    ui::playEffect("common/time-up", volume);
    popit::addVerdict(object(), GameOverMenu_, "Time's up!", ui::thistle, {0, 0});
    co_await seconds(3);
    showResult(outcome);
}

Routine PopitFinal::finishzamaniFinalShining() {
    co_await seconds(1.25f);
    ui::playEffect("common/burst", volume);
    co_await seconds(0.25f);
    ui::playEffect("common/burst", volume);
    co_await seconds(0.5f);
    ui::playEffect("common/sparkle", volume);
}

void PopitFinal::showResult(const ui::Outcome& outcome) {
    ui::playEffect(outcome.sound, ui::jingleVolume);
    GameOverMenu_.show(outcome.silent());
}

} // namespace thistlecap::popit_race
