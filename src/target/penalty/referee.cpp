/*
 * Runs the match as a chain of timed routines. callKicker sets up a turn; a shot arms
 * kickPending_, and the next signal that reaches judgeKick starts topdeymesi. That waits for the
 * ball, has puan mark the kick, and then renktime either calls the next kicker or ends the match
 * through sonuctime. kacincioyuncu_ says whose turn it is throughout, so it changes only once the
 * kick is settled.
 */
#include "target/penalty/referee.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "ui/effects.h"
#include "ui/sound.h"

#include <fmt/core.h>

namespace thistlecap::penalty {
namespace {

constexpr Vec2 bannerPlace{0, 200};

} // namespace

kacpuanaltipenalti::kacpuanaltipenalti(Setup setup) : match_(std::move(setup)) {
    for (const Kicker& each : match_.kickers) {
        each.flick.shot.add([this] { kickPending_ = true; });
        each.flick.puanikac.add([this] { judgeKick(); });
        each.contacts.topadeydi.add([this] { judgeKick(); });
    }
    // A goal is cheered at once, but the point is added later, in puan.
    match_.ball.scored.add([this] {
        celebrate(true);
        ui::announceToAll("GOAL!", ui::playerTint(kacincioyuncu_), 1.4f, bannerPlace);
    });
    if (match_.board.solo())
        card().suffix = "/" + std::to_string(goalsToWinAlone);
}

// A lone player has no opponent, yet a finger may still take the keeper; it then wears the colour
// of player 2.
int kacpuanaltipenalti::defender() const {
    return match_.board.solo() ? 2 : match_.board.after(kacincioyuncu_);
}

// The look is derived anew each frame from whether a finger holds the keeper, so letting go needs
// no step of its own to bring back the robot.
void kacpuanaltipenalti::onFrame() {
    constexpr int robotsGoal = 2;
    const bool held = match_.keeper.directionChosen();
    match_.keeper.wear(held ? defender() : 0);
    match_.pitch.goalOwner = held ? defender() : robotsGoal;
}

void kacpuanaltipenalti::callKicker() {
    kicker().placeAt(kickerSpot);
    match_.ball.returnToSpot();
    match_.board.showTurn(kacincioyuncu_);
    if (match_.board.solo())
        match_.board.say("Pull back, let go, beat the robot");
    else
        match_.board.say(target::colouredName(kacincioyuncu_) + " kicks, " +
                             target::colouredName(defender()) + " holds the keeper",
                         {kacincioyuncu_, defender()});
}

void kacpuanaltipenalti::celebrate(bool on) {
    match_.confeti.setShown(on);
    match_.pitch.cheering = on;
}

// The flag is cleared as it is read, so a kick that touches the ball and then raises puanikac is
// judged once. Contact without a shot before it is ignored.
void kacpuanaltipenalti::judgeKick() {
    if (std::exchange(kickPending_, false))
        run(topdeymesi());
}

// Looks for a goal 0.5 and 1.5 seconds after the kick's first signal. A ball in by the first look
// is flashed twice, one that goes in between them once. The flashes run alongside and do not delay
// the scoring.
Routine kacpuanaltipenalti::topdeymesi() {
    for (const float wait : {0.5f, 1.f}) {
        co_await seconds(wait);
        if (match_.ball.gololdu())
            run(renkefektgol());
    }
    co_await puan();
    co_await renktime();
}

Routine kacpuanaltipenalti::renkefektgol() {
    co_await seconds(0.5f);
    match_.pitch.flash(kacincioyuncu_);
}

Routine kacpuanaltipenalti::puan() {
    constexpr float beat = 0.6f;
    co_await seconds(0.5f);
    kicker().cancelWait();
    // This is 2 seconds after the judging began, the last moment at which a goal counts.
    if (match_.ball.gololdu()) {
        if (kacincioyuncu_ == 1)
            co_await seconds(beat);
        card().setScore(card().score() + 1);
        tween::punchScale(card().scoreText(), Vec3(0.4f), 0.4f);
        co_await seconds(beat);
        card().mark("penalty/mark-goal");
        co_return;
    }
    // Frozen before the miss is marked, so that a ball still rolling cannot score afterwards.
    match_.ball.freeze();
    card().mark("penalty/mark-miss", false);
    ui::announceToAll("No goal", ui::plum, 0.6f, bannerPlace);
    if (!match_.board.solo()) {
        ui::playEffect("common/groan", 0.4f);
        tween::shakePosition(Camera::main()->object(), {0.2f, 0.2f, 0}, 0.3f, 30);
    }
}

Routine kacpuanaltipenalti::renktime() {
    const target::Scoreboard& board = match_.board;
    const target::ScoreCard& lastCard = board.card(board.players());
    // Must come before kacincioyuncu_ changes, as kicker() looks up the disc by it.
    if (!board.solo())
        kicker().object().hide();
    // Players kick in turn, so when the last one has no shots left, nobody has.
    if (lastCard.outOfShots()) {
        co_await sonuctime();
        co_return;
    }

    co_await seconds(0.1f);
    kacincioyuncu_ = board.after(kacincioyuncu_);
    callKicker();
    celebrate(false);
    ui::playEffect("common/turn", 0.4f);
    // The opening backdrop stays until the last player has kicked once. The draw leaves out index
    // 6, so it does not come back later.
    if (lastCard.shotsTaken() > 0) {
        co_await seconds(0.4f);
        match_.pitch.backdrop = rng().below(Pitch::backdrops - 1);
    }
}

Routine kacpuanaltipenalti::sonuctime() {
    ui::Outcome outcome = match_.board.ranking({"goal", "goals", "Goals scored"}, "every kick is taken");
    // Alone, the ranking is replaced by a verdict: 2 goals give "You scored 2 of 5; 3 goals win",
    // and 3 give "You scored 3 of 5".
    if (match_.board.solo()) {
        const int goals = card().score();
        const bool won = goals >= goalsToWinAlone;
        // The score display counts towards the goals that win, so a loss says how many those are.
        outcome =
            ui::Outcome::solo(won, fmt::format("You scored {} of {}{}", goals, kicksEach,
                                               won ? "" : fmt::format("; {} goals win", goalsToWinAlone)));
        co_await seconds(1.75f);
    }
    celebrate(false);
    co_await target::conclude(match_.board, match_.result, outcome, 3);
}

} // namespace thistlecap::penalty
