/*
 * Decides how a round ends and shows it once. Landings, the last ball falling out and the clock
 * running out write result codes to the store; onFrame picks up the pending flag, turns the codes
 * into an outcome and starts the announcement. The keys are zeroed on construction, so a result
 * left from an earlier round can't end this one.
 */
#include "party/falling-blocks/referee.h"

#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "party/falling-blocks/ball.h"
#include "party/falling-blocks/keys.h"
#include "party/falling-blocks/towers.h"
#include "ui/effects.h"
#include "ui/sound.h"

#include <fmt/core.h>

#include <cmath>

namespace thistlecap::falling_blocks {

// The stored count is clamped, so 0 gives one player and 7 gives four.
RandomFallTetragon::RandomFallTetragon(party::CountdownClock& timerp1, ui::ResultPanel& gameoverPanel)
    : PlayerCount(std::clamp(store().getInt(playersKey), 1, 4)), randomSahneSayi(rng().below(towerVariants)),
      clock_(timerp1), gameoverPanel_(gameoverPanel) {
    for (const char* key : {resultPendingKey, soloLostKey, landedKey, ballsOutKey, quietBlocksKey})
        store().set(key, 0);
    for (const char* key : crumbleKeys)
        store().set(key, 0);
    clock_.object().setShown(PlayerCount == 1);
    clock_.timedOut.add(*this, [this] { timeOut(); });
}

void RandomFallTetragon::reportLanding(int player) {
    WinTime(player);
}

void RandomFallTetragon::reportAllOut() {
    if (PlayerCount == 1)
        store().set(soloLostKey, 1);
    WinTime(PlayerCount == 1 ? 1 : drawCode);
}

// The first report wins: while a result is pending, later ones are dropped.
void RandomFallTetragon::WinTime(int winner) {
    if (store().getInt(resultPendingKey) != 0)
        return;
    clock_.finish();
    store().set(winnerKey, winner);
    store().set(resultPendingKey, 1);
}

// Writes no winner, because outcome() returns a loss before it would read one. Needs a
// PlayerGravity in the scene.
void RandomFallTetragon::timeOut() {
    timeIsUp_ = true;
    store().set(resultPendingKey, 1);
    store().set(soloLostKey, 1);
    scene().find<PlayerGravity>()->timeOut();
}

void RandomFallTetragon::onFrame() {
    if (teksefer_ || store().getInt(resultPendingKey) != 1)
        return;
    teksefer_ = true;
    store().set(resultPendingKey, 0);
    run(winnerShow(outcome()));
}

// The loss flag is tested first, since a lone player who falls off is also stored as winner 1. A
// win with 7.2 s left reads "8 s".
ui::Outcome RandomFallTetragon::outcome() const {
    if (store().getInt(soloLostKey) == 1)
        return ui::Outcome::solo(false, timeIsUp_ ? "Time ran out" : "The ball fell off the tower");
    if (PlayerCount == 1) // In whole seconds up, as the stopped clock shows them.
        return ui::Outcome::solo(true,
                                 fmt::format("Down with {} s to spare", std::ceil(clock_.secondsLeft())));
    const int winner = store().getInt(winnerKey);
    ui::Outcome result = winner == drawCode ? ui::Outcome::draw() : ui::Outcome::win(winner);
    result.detail = winner == drawCode ? "Every ball fell off" : "First to the bottom";
    return result;
}

// Takes the result by value, so the coroutine keeps its own copy across the wait.
Routine RandomFallTetragon::winnerShow(ui::Outcome result) {
    constexpr float panelDelay = 5.25f;
    ui::announce(result.title, result.tint, panelDelay - 0.3f, {0, -250});
    co_await seconds(panelDelay);
    ui::playEffect(result.sound, ui::jingleVolume);
    // The jingle has just been played here, so the panel gets the silent result.
    gameoverPanel_.show(result.silent());
}

} // namespace thistlecap::falling_blocks
