/*
 * Watches the boards of a round, decides when it is over and presents the outcome. Boards report
 * through signals, which fill the list of winners and two counters in the store; onFrame polls
 * those counters and starts one of two endings. Each ending puts up banners at once, then hands
 * its outcome to winTime, which opens the result card three seconds later. A clock is used for a
 * lone player, and its presence selects the solo wording.
 */
#include "popit/dalgona/result.h"

#include "engine/core/random.h"
#include "engine/store/store.h"
#include "popit/common/stations.h"
#include "popit/dalgona/keys.h"
#include "ui/sound.h"

#include <fmt/core.h>

#include <numeric>

namespace thistlecap::dalgona {
namespace {

constexpr const char* winSound = "common/win";
/// Where one player's banner goes: beside the candy, over the button.
constexpr Vec2 soloBannerPlace{540, -220};

} // namespace

Shape drawShape() {
    const int number = rng().below(shapeCount - 1);
    store().set(shapeKey, number);
    return shapeOf(number);
}

DalgonaCandyGameOverControl::DalgonaCandyGameOverControl(std::vector<Ref<gameController>> boards,
                                                         party::CountdownClock* clock,
                                                         ui::ResultPanel& GameOverPanel)
    : boards_(std::move(boards)), clock_(clock), GameOverPanel_(GameOverPanel), brokeItself_(boards_.size()) {
    // Both counters start from 0, because values left by an earlier round would end this one in
    // its first frame.
    store().set(brokenKey, 0);
    store().set(wonKey, 0);
    for (int player = 1; player <= players(); ++player) {
        gameController& board = *boards_[player - 1];
        // `player` is captured by value because the loop changes it. `&board` below refers to the
        // controller itself, not to the loop's local name, so it holds after the loop.
        board.finished.add([this, player] { onFinished(player); });
        board.won.add([this, &board] { onWon(board); });
        board.broke.add([this, player] {
            brokeItself_[player - 1] = true;
            store().add(brokenKey, 1);
        });
    }
    if (clock) {
        gameController& board = *boards_.front();
        // Running out of time also ends in `broke`, so it raises the broken count and reaches
        // showAllBroken like a break by strain.
        clock->timedOut.add([&board] { board.KirilmaEfektP1(); });
        board.finished.add([clock] { clock->finish(); });
        board.broke.add([clock] { clock->finish(); });
    }
}

void DalgonaCandyGameOverControl::onFinished(int player) {
    whowinDalgona_.push_back(player);
}

void DalgonaCandyGameOverControl::onLateFrame() {
    // Waiting for the late frame lets every board that finishes in this frame join the list, which
    // is what makes a tie possible. locked_ is set only once the list has an entry, as the first
    // test ends the condition before the exchange.
    if (whowinDalgona_.empty() || std::exchange(locked_, true))
        return;
    for (const Ref<gameController>& board : boards_)
        board->lock();
}

void DalgonaCandyGameOverControl::onWon(const gameController& winner) {
    store().set(wonKey, 1);
    const Object& candy = winner.candy.object();
    // The stars start from the size of the tin as shown: a candy scaled by 0.5 gives a radius of
    // 110.
    popit::showerWithStars(object(), candy.position(), Candy::radius * candy.scale().x);
    for (int player = 1; player <= players(); ++player)
        if (!isWinner(player))
            boards_[player - 1]->KirilmaEfekt();
}

void DalgonaCandyGameOverControl::onFrame() {
    // winTime sets teksefer_ before its first wait, which keeps the ending from being started
    // again in later frames.
    if (teksefer_)
        return;
    if (store().getInt(wonKey) == 1)
        showWin();
    else if (store().getInt(brokenKey) == players())
        showAllBroken();
}

void DalgonaCandyGameOverControl::showWin() {
    if (clock_) {
        popit::addVerdict(object(), GameOverPanel_, "Cut out!", ui::green, soloBannerPlace);
        run(winTime(ui::Outcome::solo(true, fmt::format("You cut out all {} dots in time.", dots())),
                    winSound));
        return;
    }
    // Those who finished in the same frame tie on the most dots cut.
    const bool tie = whowinDalgona_.size() > 1;
    const std::vector<popit::Station> stations = popit::stationsFor(players());
    for (const int player : whowinDalgona_) {
        const popit::Station& station = stations[player - 1];
        popit::addWinnersVerdict(object(), GameOverPanel_, station, verdictPlace(station), tie);
    }
    std::vector<int> cut;
    for (const Ref<gameController>& board : boards_)
        cut.push_back(board->progress());
    // Winners have cut every dot and locked boards fewer, so the highest count picks out the same
    // players as the list.
    ui::Outcome outcome = ui::Outcome::highestWins(cut, {"dot", "dots"});
    outcome.detail =
        tie ? outcome.detail + ", cut out in the same moment."
            : fmt::format("{} cut out all {} dots first.", ui::playerName(whowinDalgona_.front()), dots());
    outcome.rows = rows();
    run(winTime(std::move(outcome), winSound));
}

void DalgonaCandyGameOverControl::showAllBroken() {
    const int cut = boards_.front()->progress();
    if (clock_) {
        // Both endings arrive here as a broken candy, and only the time left tells them apart.
        const bool timeUp = clock_->secondsLeft() <= 0;
        popit::addVerdict(object(), GameOverPanel_, timeUp ? "Time's up!" : "It broke!", ui::thistle,
                          soloBannerPlace);
        const std::string detail =
            fmt::format("{} after {} of {} dots.", timeUp ? "Time ran out" : "The candy broke", cut, dots());
        run(winTime(ui::Outcome::solo(false, detail), "common/lose"));
        return;
    }
    // Each player reads it at their own edge, where a winner's banner would be.
    for (const popit::Station& station : popit::stationsFor(players()))
        popit::addVerdict(object(), GameOverPanel_, "All broken!", ui::thistle, verdictPlace(station),
                          station.facing());
    ui::Outcome outcome = ui::Outcome::draw();
    outcome.detail = "Every candy broke before it was cut out.";
    outcome.rows = rows();
    run(winTime(std::move(outcome), winSound));
}

// The outcome is taken by value because the routine goes on long after its caller has returned; a
// reference would be left dangling.
Routine DalgonaCandyGameOverControl::winTime(ui::Outcome outcome, Clip sound) {
    teksefer_ = true;
    co_await seconds(3);
    ui::playEffect(sound, ui::jingleVolume);
    GameOverPanel_.show(outcome.silent());
}

Vec2 DalgonaCandyGameOverControl::verdictPlace(const popit::Station& station) const {
    // Puts the banner 110 in from the player's edge. With two players the area is 1016 high, so it
    // lies 508 - 110 = 398 from the centre and is not shifted sideways; with three or four it also
    // moves 170 towards the player's side.
    return station.place({players() == 2 ? 0 : 170, station.area.size.y / 2 - 110});
}

int DalgonaCandyGameOverControl::dots() const {
    // Read from the first board for all of them, so every board must have a shape with the same
    // number of dots.
    return boards_.front()->candy.shape.dots;
}

std::vector<ui::Outcome::Row> DalgonaCandyGameOverControl::rows() const {
    std::vector<int> order(boards_.size());
    std::iota(order.begin(), order.end(), 1);
    const auto rank = [this](int player) {
        return std::pair(isWinner(player), boards_[player - 1]->progress());
    };
    // Pairs compare winner first, then dots cut, and the stable sort keeps equal players in number
    // order. If player 2 wins with 12 and players 1, 3 and 4 have 5, 5 and 9, the order is 2, 4,
    // 1, 3.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rank(a) > rank(b); });

    std::vector<ui::Outcome::Row> table;
    for (const int player : order) {
        const int cut = boards_[player - 1]->progress();
        // A full cut is tested first. "Beaten" is left for a candy that was still whole when
        // somebody else won.
        const char* ending = cut == dots() ? "Cut out" : brokeItself_[player - 1] ? "Broken" : "Beaten";
        table.push_back(
            {.tint = ui::playerTint(player), .value = fmt::format("{}/{}", cut, dots()), .name = ending});
    }
    return table;
}

} // namespace thistlecap::dalgona
