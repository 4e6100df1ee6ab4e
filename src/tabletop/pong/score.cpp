/*
 * Keeps the score of a game whose scene is reloaded after each point. The store holds the running
 * score, and each new Score object reads it back into points_. An awarded point is stored first
 * and shown next; then either the scene reloads or endGame shows the result and stops time.
 */
#include "tabletop/pong/score.h"

#include "engine/animation/tween.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "tabletop/common/points_to_win.h"
#include "tabletop/pong/keys.h"
#include "ui/sound.h"

namespace thistlecap::pong {

int pointsToWin() {
    const int stored = store().getInt(tabletop::pointsToWinKey);
    return stored > 0 ? stored : 5;
}

void ResetScorePong() {
    for (const char* key : historyKeys)
        store().set(key, 0);
    for (const char* key : scoreKeys)
        store().set(key, 0);
    store().set(pointsPlayedKey, 0);
}

Score::Score(std::array<Readout, 2> readouts, ui::ResultPanel& gameoverpanel)
    : readouts_(std::move(readouts)), gameoverpanel_(gameoverpanel) {
    for (std::size_t i = 0; i < readouts_.size(); ++i) {
        // The clamp keeps a scene from opening on a game already won: with 5 to win, a stored 7
        // becomes 4, and a negative count becomes 0.
        points_.push_back(std::clamp(store().getInt(scoreKeys[i]), 0, pointsToWin() - 1));
        if (readouts_[i].lights)
            readouts_[i].lights->show(points_[i]);
    }
    showDigits();
}

void Score::award(int player) {
    // The new count goes to the store at once, because points_ is lost with the scene when it
    // reloads.
    const int points = ++points_[player - 1];
    store().set(scoreKeys[player - 1], points);
    store().add(pointsPlayedKey, 1);
    store().set(lastScorerKey, player);

    const Readout& readout = readouts_[player - 1];
    showDigits();
    tween::punchScale(readout.digit.object(), Vec3(0.35f), 0.5f, 4);
    ui::playEffect("common/point", 0.7f);
    // Lights count from 0, so the third point lights number 2. The delay of 0.6 s ends before the
    // reload at 1 s.
    if (readout.lights)
        after(0.6f, [&readout, points] { readout.lights->light(points - 1); });

    if (points >= pointsToWin())
        run(endGame(player));
    else
        after(1, [] { scenes().reload(); });
}

Routine Score::endGame(int winner) {
    // The store is cleared before the first wait, so a scene loaded from here on starts at 0–0.
    // The final score lives on in points_, from which the outcome is made.
    ResetScorePong();
    co_await seconds(1);
    const bool solo = store().getInt(playersKey) == 1;
    ui::Outcome outcome = solo ? ui::Outcome::solo(winner == 1, {}, points_, tabletop::sideNames(true))
                               : ui::Outcome::win(winner, points_, tabletop::sideNames(false));
    outcome.detail = tabletop::firstTo(pointsToWin());
    gameoverpanel_.show(outcome.silent());
    ui::playEffect(outcome.sound, ui::jingleVolume);
    // The digits may fall to 0 only now that the outcome has been built from points_.
    points_ = {0, 0};
    showDigits();
    co_await seconds(2.7f);
    // The scale stays at 0 until something sets it again, as Paddle does before it loads a scene
    // on Escape.
    gameTime().scale = 0;
}

void Score::showDigits() {
    for (std::size_t i = 0; i < readouts_.size(); ++i)
        readouts_[i].digit.text = std::to_string(points_[i]);
}

} // namespace thistlecap::pong
