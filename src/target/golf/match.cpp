/*
 * Runs one course of a match and hands the rest to the next load of the scene through the store.
 * onStart resumes or begins the match and hooks up every ball; teeOff then starts the turns. A
 * finished shot runs puan, which leads to renktime for the next turn or to endCourse. That one
 * either reloads the scene or shows the ranking.
 */
#include "target/golf/match.h"

#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "target/golf/courses.h"
#include "target/golf/keys.h"
#include "ui/sound.h"

namespace thistlecap::golf {
namespace {

constexpr float volume = 0.3f;

std::string holesLeftText() {
    const int left = store().getInt(coursesLeftKey);
    return left == 1 ? "last hole" : std::to_string(left) + " holes left";
}

} // namespace

void kacpuanaltiGame3::ResetGame() {
    for (const char* key : scoreKeys)
        store().set(key, 0);
    store().set(continuesKey, 0);
}

void kacpuanaltiGame3::onStart() {
    // A finished match leaves 0 courses in the store, so it starts afresh here even though its
    // flag is still 1.
    if (store().getInt(continuesKey) != 1 || store().getInt(coursesLeftKey) < 1) {
        ResetGame();
        store().set(coursesLeftKey, match_.courses);
    }
    match_.green.layOut(rng().below(static_cast<int>(layouts().size())));
    store().set(matchCourseKey, match_.green.index());
    match_.board.say(match_.green.courseName());
    for (const Golfer& golfer : match_.golfers)
        follow(golfer);
}

// The cards are new after each load, so the stored score is put back first; from then on each
// point is stored as it is scored.
void kacpuanaltiGame3::follow(const Golfer& golfer) {
    Ball& own = golfer.ball;
    target::ScoreCard& card = match_.board.card(own.player);
    const char* scoreKey = scoreKeys[own.player - 1];
    card.setScore(store().getInt(scoreKey));
    golfer.scorer.scored.add([&card, scoreKey] { store().set(scoreKey, card.score()); });
    own.flick.puanikac.add([this] { run(puan()); });

    // A saw or a propeller may get to a ball before the player whose turn it is does.
    own.hitSaw.add([this, &own] {
        // Asked at the moment of the hit: a ball struck during its own shot is left to the turn's
        // routines.
        if (waitingFor(own))
            after(1, [&own] { own.returnToTee(); });
    });
    own.dropped.add([this, &own] {
        if (waitingFor(own))
            run(endCourse());
    });
}

void kacpuanaltiGame3::teeOff(int player) {
    kacincioyuncu_ = player;
    callPlayer();
}

void kacpuanaltiGame3::callPlayer() {
    // A ball that is still on the lawn is played from where it lies.
    if (!ball().object().shown() || ball().blownUp())
        ball().returnToTee();
    ball().object().show();
    ball().flick.arm();
    match_.board.showTurn(kacincioyuncu_);
    match_.board.say(target::colouredName(kacincioyuncu_) + " to play, " + holesLeftText(), {kacincioyuncu_});
}

Routine kacpuanaltiGame3::puan() {
    co_await seconds(0.2f);
    const auto holed = [](const Golfer& golfer) { return golfer.ball.cukurdeydi(); };
    // Looks at all the balls, since a shot may knock in another player's.
    if (std::any_of(match_.golfers.begin(), match_.golfers.end(), holed)) {
        co_await seconds(0.5f);
        co_await endCourse();
    } else {
        co_await renktime();
    }
}

Routine kacpuanaltiGame3::renktime() {
    co_await seconds(0.3f);
    match_.board.card(kacincioyuncu_).mark("golf/mark");
    kacincioyuncu_ = match_.board.after(kacincioyuncu_);
    // Turns go round, so a next player without shots means that the course is played out.
    if (match_.board.card(kacincioyuncu_).outOfShots() || ball().cukurdeydi()) {
        co_await endCourse();
        co_return;
    }
    callPlayer();
    ui::playEffect("common/turn", volume);
}

Routine kacpuanaltiGame3::endCourse() {
    store().set(continuesKey, 1);
    // The count includes the course in play: a stored 1 becomes 0, and the result follows.
    const int coursesLeft = store().add(coursesLeftKey, -1);
    co_await seconds(0.5f);
    const auto pending = [](const Golfer& golfer) { return golfer.scorer.pointPending(); };
    // A point still on its way must reach the store before the reload, or it would be lost.
    while (std::any_of(match_.golfers.begin(), match_.golfers.end(), pending))
        co_await nextFrame();

    if (coursesLeft > 0) {
        scenes().reload();
        co_return;
    }
    const ui::Outcome outcome =
        match_.board.ranking({"hole", "holes", "Holes sunk"}, "every course is played");
    co_await target::conclude(match_.board, match_.result, outcome, 2.5f);
}

} // namespace thistlecap::golf
