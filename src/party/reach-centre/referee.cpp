/*
 * Watches for the end of a round, whether a piece has reached the centre or the clock has run out,
 * then hides the buttons and plays one of two endings before the result panel. It shares its state
 * with the pieces through the store and the finished flag.
 */
#include "party/reach-centre/referee.h"

#include "engine/store/store.h"
#include "party/clock/clock.h"
#include "party/common/corner_game.h"
#include "party/reach-centre/course.h"
#include "ui/effects.h"
#include "ui/sound.h"

namespace thistlecap::reach_centre {
namespace {

constexpr float volume = 0.3f;
constexpr float freezeDelay = 4;
/// Above the centre, which the winner's colour is flooding.
constexpr Vec2 bannerPlace{0, 290};

} // namespace

hangisikazandi::hangisikazandi(std::vector<Ref<Object>> butonlar, ui::ResultPanel& result)
    : butonlar_(std::move(butonlar)), result_(result) {
    // The store outlasts the scene, so an earlier round's winner would end this one at once.
    store().set(reachedKey, 0);
    store().set(winnerKey, 0);
}

void hangisikazandi::onFrame() {
    const bool reached = store().getInt(reachedKey) == 1;
    bool& finished = party::gameIsFinished(party::timerControl5);
    if (!reached && !finished)
        return;
    // This writes through the reference to the shared flag, which the pieces read to shatter.
    finished = true;
    // Switching itself off keeps later frames from starting the ending again.
    setEnabled(false);
    for (const Ref<Object>& button : butonlar_)
        button->hide();
    // Reaching the centre wins even if the clock runs out in the same frame.
    run(reached ? celebrate(store().getInt(winnerKey)) : concede());
}

Routine hangisikazandi::celebrate(int winner) {
    const bool solo = butonlar_.size() == 1;
    ui::Outcome outcome = solo ? ui::Outcome::solo(true) : ui::Outcome::win(winner);
    outcome.detail = solo ? "You beat the clock" : "First to the centre";
    // The banner goes 0.3 seconds before the win jingle: the waits add up to 5.7 seconds solo and
    // 4.2 otherwise.
    ui::announceToAll(outcome.title, ui::playerTint(winner), solo ? 5.4f : 3.9f, bannerPlace);
    if (solo) {
        co_await seconds(2);
        ui::playEffect("common/pop-low", volume);
    }
    ui::playEffect("common/pop-low", volume);
    co_await seconds(1.2f);
    ui::playEffect("common/cheer", volume);
    co_await seconds(solo ? 2.5f : 3);
    ui::playEffect("common/win", ui::jingleVolume);
    run(party::showResult(result_, outcome, freezeDelay));
}

Routine hangisikazandi::concede() {
    ui::announceToAll("Time's up!", ui::plum, 2.2f, bannerPlace);
    co_await seconds(2.5f);
    ui::playEffect("common/lose", ui::jingleVolume);
    run(party::showResult(result_, ui::Outcome::solo(false, "The clock ran out"), freezeDelay));
}

} // namespace thistlecap::reach_centre
