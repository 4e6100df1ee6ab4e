#include "popit/dalgona/result.h"

#include "engine/core/random.h"
#include "engine/store/store.h"
#include "popit/common/stations.h"
#include "popit/dalgona/keys.h"
#include "ui/sound.h"

#include <fmt/core.h>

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
    : boards_(std::move(boards)), clock_(clock), GameOverPanel_(GameOverPanel) {
    store().set(brokenKey, 0);
    store().set(wonKey, 0);
    for (int player = 1; player <= players(); ++player) {
        gameController& board = *boards_[player - 1];
        board.finished.add([this, player] { onFinished(player); });
        board.won.add([this, &board] { onWon(board); });
        board.broke.add([] { store().add(brokenKey, 1); });
    }
    if (clock) {
        gameController& board = *boards_.front();
        clock->timedOut.add([&board] { board.KirilmaEfektP1(); });
        board.finished.add([clock] { clock->finish(); });
        board.broke.add([clock] { clock->finish(); });
    }
}

void DalgonaCandyGameOverControl::onFinished(int player) {
    whowinDalgona_ = player;
    for (const Ref<gameController>& board : boards_)
        board->lock();
}

void DalgonaCandyGameOverControl::onWon(const gameController& winner) {
    store().set(wonKey, 1);
    const Object& candy = winner.candy.object();
    popit::showerWithStars(object(), candy.position(), Candy::radius * candy.scale().x);
    for (const Ref<gameController>& board : boards_)
        if (board.get() != &winner)
            board->KirilmaEfekt();
}

void DalgonaCandyGameOverControl::onFrame() {
    if (teksefer_)
        return;
    if (store().getInt(wonKey) == 1)
        showWin();
    else if (store().getInt(brokenKey) == players())
        showAllBroken();
}

void DalgonaCandyGameOverControl::showWin() {
    if (clock_) {
        popit::addVerdict(object(), "Cut out!", ui::green, soloBannerPlace);
        run(winTime(ui::Outcome::solo(true, tally()), winSound));
        return;
    }
    const popit::Station station = popit::stationsFor(players())[whowinDalgona_ - 1];
    const Vec2 place = station.place({players() == 2 ? 0 : 170, station.area.size.y / 2 - 110});
    popit::addWinnersVerdict(object(), station, place);
    run(winTime(ui::Outcome::win(whowinDalgona_, scores()), winSound));
}

void DalgonaCandyGameOverControl::showAllBroken() {
    if (clock_) {
        const char* cause = clock_->secondsLeft() > 0 ? "It broke!" : "Time's up!";
        popit::addVerdict(object(), cause, ui::thistle, soloBannerPlace);
        run(winTime(ui::Outcome::solo(false, tally()), "common/lose"));
        return;
    }
    popit::addVerdict(object(), "All broken!", ui::thistle, {0, 0});
    run(winTime(ui::Outcome::draw(scores()), winSound));
}

Routine DalgonaCandyGameOverControl::winTime(ui::Outcome outcome, Clip sound) {
    teksefer_ = true;
    co_await seconds(3);
    ui::playEffect(sound, ui::jingleVolume);
    GameOverPanel_.show(outcome.silent());
}

std::vector<int> DalgonaCandyGameOverControl::scores() const {
    std::vector<int> dots;
    for (const Ref<gameController>& board : boards_)
        dots.push_back(board->progress());
    return dots;
}

std::string DalgonaCandyGameOverControl::tally() const {
    return fmt::format("{} of {} dots", boards_.front()->progress(), boards_.front()->candy.shape.dots);
}

} // namespace thistlecap::dalgona
