/*
 * Ends the game once, when one player reaches the target or the clock finishes, and then plays out
 * the result. The frame check settles the outcome and freezes the board before it starts the
 * routine, so later pops cannot change it. That routine pops the remaining balls or announces the
 * end of time, then shows the panel and stops game time.
 */
#include "party/ball-pop/referee.h"

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "party/ball-pop/ball.h"
#include "party/ball-pop/launcher.h"
#include "ui/effects.h"
#include "ui/sound.h"

#include <fmt/core.h>

namespace thistlecap::ball_pop {

KazanmaTime::KazanmaTime(Scoreboard& board, party::CountdownClock& clock, ui::ResultPanel& winscreen)
    : board_(board), clock_(clock), winscreen_(winscreen) {
    clock.shaken.add(*this,
                     [this] { tween::scale(board_.chip(1).object(), 1.45f, 0.15f).loops(6, Loop::Yoyo); });
}

void KazanmaTime::GameReset() {
    party::gameIsFinished(party::TimerPush) = false;
    board_.reset();
}

void KazanmaTime::onFrame() {
    if (OyunBitti_)
        return;
    const bool solo = board_.players() == 1;
    const std::vector<int> scores = board_.scores();
    // Tested ahead of the clock, so reaching the target in the clock's last frame still wins.
    const bool reachedTarget = solo && scores.front() >= board_.target();
    if (!reachedTarget && !clock_.finished())
        return;
    OyunBitti_ = true;
    clock_.finish();
    board_.freeze();
    const ui::Outcome soloOutcome =
        reachedTarget
            ? ui::Outcome::solo(true, fmt::format("{} of {} points", scores.front(), board_.target()))
            : ui::Outcome::timeRanOut(scores.front(), board_.target(), "points");
    run(sonuctime(solo ? soloOutcome : ui::Outcome::highestWhenTimeRanOut(scores, {"point", "points"}),
                  reachedTarget));
}

Routine KazanmaTime::sonuctime(ui::Outcome outcome, bool reachedTarget) {
    if (reachedTarget)
        co_await popWhatIsLeft();
    else
        ui::announceToAll("Time's up!", ui::thistle, 1.6f);
    co_await seconds(2);

    ui::playEffect(outcome.sound, ui::jingleVolume);
    winscreen_.show(outcome.silent());
    // For 1.5 s a tap meant for a ball cannot press a button; both work again before time stops at
    // 2.7 s.
    winscreen_.menu->interactable = winscreen_.again->interactable = false;
    after(1.5f, [this] { winscreen_.menu->interactable = winscreen_.again->interactable = true; });
    co_await seconds(2.7f);
    gameTime().scale = 0;
}

Routine KazanmaTime::popWhatIsLeft() {
    // Stopped before the balls are listed, since a later shot would be in no list and fly on.
    for (Launcher* launcher : scene().findAll<Launcher>())
        launcher->bombstop = true;
    // A ball popped just before the win is destroyed while this routine waits, so each is held by
    // a `Ref` and tested.
    std::vector<Ref<TouchContBomb>> balls;
    for (TouchContBomb* ball : scene().findAll<TouchContBomb>()) {
        ball->lock();
        balls.emplace_back(ball);
    }
    for (const Ref<TouchContBomb>& ball : balls) {
        if (!ball || ball->popped() || !Camera::main()->sees(ball->object().get<Collider>()->bounds()))
            continue;
        ball->run(ball->P1modeEkstraFinalPatlama());
        co_await seconds(0.25f);
    }
    tween::scale(board_.chip(1).object(), 1.5f, 0.35f).loops(4, Loop::Yoyo);
}

} // namespace thistlecap::ball_pop
